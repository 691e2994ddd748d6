// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// A page of the program's own: a heading, the address it concerns and paragraphs of plain text,
// each escaped for the page.
QString ProgramPage(const QString &heading, const QString &address, const QStringList &paragraphs,
                    const QString &addressIntro = QString());

// "the server refused" -> "The server refused."
QString AsSentence(const QString &clause);
