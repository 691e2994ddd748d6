// SPDX-License-Identifier: MIT
#include "localscheme/listing.h"

#include "localscheme/jsstring.h"

#include <QFile>

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

// Read once: every listing starts with it.
static QByteArray ListingTemplate() {
  static const QByteArray listingTemplate = [] {
    QFile file(QStringLiteral(":/localscheme/listing.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return listingTemplate;
}

namespace {

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsRoot(int directory) {
  struct stat self, parent;
  return fstatat(directory, ".", &self, 0) == 0 && fstatat(directory, "..", &parent, 0) == 0 &&
         SameFile(self, parent);
}

TFileInfo ReadEntry(int directory, const char *name) {
  struct stat status;
  // Links are followed; a dangling one is listed as itself.
  if (fstatat(directory, name, &status, 0) != 0 &&
      fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
    return TFileInfo(name, 0, QDateTime(), 0);
  const bool isDirectory = S_ISDIR(status.st_mode);
  const QDateTime modified = QDateTime::fromMSecsSinceEpoch(
      qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000, Qt::UTC);
  return TFileInfo(name, isDirectory ? 0 : status.st_size, modified, isDirectory ? faDirectory : 0);
}

} // namespace

std::vector<TFileInfo> ReadDirectory(const QByteArray &directory) {
  std::vector<TFileInfo> entries;
  const std::unique_ptr<DIR, int (*)(DIR *)> stream(opendir(directory.constData()), closedir);
  if (!stream)
    return entries;
  const int descriptor = dirfd(stream.get());
  const bool root = IsRoot(descriptor);
  while (const dirent *entry = readdir(stream.get())) {
    const QByteArray name(entry->d_name);
    if (name == "." || (root && name == ".."))
      continue;
    entries.push_back(ReadEntry(descriptor, entry->d_name));
  }
  return entries;
}

void WriteListing(QByteArray &page, const QString &location, const QByteArray &directory) {
  page += ListingTemplate();
  page +=
      QStringLiteral("<script>start(\"%1\");</script>\r\n").arg(EscapeJsString(location)).toUtf8();
  std::vector<TFileInfo> entries = ReadDirectory(directory);
  std::sort(entries.begin(), entries.end(),
            [](const TFileInfo &a, const TFileInfo &b) { return CompareFileInfo(a, b) < 0; });
  for (const TFileInfo &entry : entries)
    page += entry.Display().toUtf8();
}
