// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The attribute bit that marks a directory entry as a directory.
constexpr int faDirectory = 0x10;

// One entry of a directory listing.
class TFileInfo {
public:
  // fileName is the entry's name as the file system holds it, bytes that need not be UTF-8.
  TFileInfo(const QByteArray &fileName, qint64 asize, const QDateTime &adate, int aattr);

  QString DisplaySize() const;
  // Local time in the locale's short date and long time formats; the date alone at midnight.
  QString DisplayDate() const;
  // The script line that adds the entry to the listing page.
  QString Display() const;

  QString name; // as shown: invalid UTF-8 becomes replacement characters
  QByteArray fileName;
  qint64 size;
  QDateTime date; // UTC; invalid when the file system gave none
  int attr;
};

// Directories first, then by name with ASCII letters folded to upper case, unit by unit.
int CompareFileInfo(const TFileInfo &a, const TFileInfo &b);
