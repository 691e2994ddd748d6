// SPDX-License-Identifier: MIT
#pragma once

#include "platform/browser/browsercontrol.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

// A browser control in a window of its own: the page's title, every process message from its
// render side, and real mouse movement over the page.
class TBrowserFixture : public QObject {
  Q_OBJECT
public:
  struct TMessage {
    TProcessId Source;
    QString Name;
    QString Argument; // the string at index 0
    bool operator==(const TMessage &) const = default;
  };

  TBrowserFixture();

  // Shows the control, with the mouse at its edge; false when it did not show in time.
  bool Show();
  // Loads url and waits for its load end; false when it did not end in time.
  bool Load(const QString &url);
  // Sends a message without arguments to the render side.
  void Send(const QString &name);
  // Moves the mouse to point (in page pixels) through the view's input widget.
  void MoveMouse(QPoint point);
  // Moves the mouse and waits until the page's own listener has seen the move, its title then
  // starting with titlePrefix; false when it did not in time.
  bool Hover(QPoint point, const QString &titlePrefix);
  // A hook arrives asynchronously: hovers between two points until one move gives reports from
  // hooks listeners; false when it never did.
  bool AwaitHooks(int hooks, QPoint first, const QString &firstTitle, QPoint second,
                  const QString &secondTitle);

  // The hover paths reported, in order of arrival.
  QStringList Paths() const;

  TBrowserControl Control;
  int LoadEnds = 0;
  QString Title;
  QList<TMessage> Messages;
};
