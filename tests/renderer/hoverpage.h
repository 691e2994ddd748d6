// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

// A page laid out at fixed pixels, so that real mouse movement finds its elements. Its own
// listener counts every real hover in the title ("over link 3"); a child frame's content reports
// its hovers there too ("over inner 4"). A head script runs after that listener is in place.
namespace HoverPage {

QByteArray Html(const QByteArray &headScript = {});
QByteArray ChildHtml();

inline const QPoint Body(20, 20);
inline const QPoint Link(150, 110);
inline const QPoint Other(450, 150);
inline const QPoint Inner(250, 400);
inline const QPoint Decoy(620, 120);

inline const QString BodyPath = QStringLiteral("<#document><HTML><BODY>");
inline const QString LinkPath = QStringLiteral("<#document><HTML><BODY><DIV><A>");
inline const QString OtherPath = QStringLiteral("<#document><HTML><BODY><DIV>");
inline const QString FramePath = QStringLiteral("<#document><HTML><BODY><IFRAME>");

} // namespace HoverPage
