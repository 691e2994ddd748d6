// SPDX-License-Identifier: MIT
#include "localscheme/fileinfo.h"

#include "localscheme/jsstring.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <array>

namespace {

// Only a to z are folded, whatever the locale: "é" and "É" stay different.
char16_t FoldAscii(char16_t unit) { return unit >= u'a' && unit <= u'z' ? unit - 32 : unit; }

bool IsDirectory(const TFileInfo &info) { return info.attr & faDirectory; }

} // namespace

TFileInfo::TFileInfo(const QByteArray &afileName, qint64 asize, const QDateTime &adate, int aattr)
    : name(QFile::decodeName(afileName)), fileName(afileName), size(asize), date(adate),
      attr(aattr) {}

// For 1536 the divisor 1024 fits, giving "1.5 kB". The unit is chosen before rounding, so 1048575
// shows as 1024.0 kB, while 1048576 becomes 1.0 MB.
QString TFileInfo::DisplaySize() const {
  static constexpr std::array<const char *, 5> units = {"kB", "MB", "GB", "TB", "PB"};
  if (size < 1024)
    return QStringLiteral("%1 B").arg(size);
  qint64 divisor = 1024;
  for (const char *unit : units) {
    if (size / 1024 < divisor) {
      const QString number = QString::number(static_cast<double>(size) / divisor, 'f', 1);
      // Replaces the point with the locale's sign; this relies on exactly one decimal.
      return number.left(number.size() - 2) + QLocale().decimalPoint() + number.right(1) + u' ' +
             QLatin1String(unit);
    }
    divisor *= 1024;
  }
  // Reached from 1024 PB (2^60 bytes) on.
  return QStringLiteral("big");
}

QString TFileInfo::DisplayDate() const {
  if (!date.isValid())
    return QString();
  const QDateTime local = date.toLocalTime();
  const QLocale locale;
  const QString dateText = locale.toString(local.date(), QLocale::ShortFormat);
  // A time of exactly local midnight is left out.
  if (local.time() == QTime(0, 0))
    return dateText;
  return dateText + u' ' + locale.toString(local.time(), QLocale::LongFormat);
}

// All values go into one arg call, which fills the markers in a single pass. Chained calls could
// take a "%20" in the encoded name for a marker.
QString TFileInfo::Display() const {
  // The link carries the name's own bytes, percent-encoded, so that it leads to exactly this
  // entry whatever the name holds.
  return QStringLiteral("<script>addRow(\"%1\",\"%2\",%3,\"%4\",\"%5\");</script>\r\n")
      .arg(EscapeJsString(name), QString::fromLatin1(fileName.toPercentEncoding()),
           QString::number(IsDirectory(*this) ? 1 : 0), EscapeJsString(DisplaySize()),
           EscapeJsString(DisplayDate()));
}

// Directories come first, then names by folded code units, a prefix before the longer name.
// "Readme" and "README" compare as 0, so 0 does not mean the same entry.
int CompareFileInfo(const TFileInfo &a, const TFileInfo &b) {
  if (IsDirectory(a) != IsDirectory(b))
    return IsDirectory(a) ? -1 : 1;
  const qsizetype length = std::min(a.name.size(), b.name.size());
  for (qsizetype i = 0; i < length; ++i) {
    const char16_t left = FoldAscii(a.name[i].unicode());
    const char16_t right = FoldAscii(b.name[i].unicode());
    if (left != right)
      return left < right ? -1 : 1;
  }
  return a.name.size() < b.name.size() ? -1 : (a.name.size() > b.name.size() ? 1 : 0);
}
