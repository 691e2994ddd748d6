// SPDX-License-Identifier: MIT
#include "localscheme/filescheme.h"

#include "localscheme/listing.h"
#include "localscheme/localurl.h"
#include "localscheme/mimetype.h"

#include <QBuffer>
#include <QFile>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray BaseName(const QByteArray &fileName) {
  return fileName.mid(fileName.lastIndexOf('/') + 1);
}

bool IsHidden(const QByteArray &fileName) { return BaseName(fileName).startsWith('.'); }

// Opens a regular file for reading, or answers null. Checked again on the open file, so that
// a FIFO or device put in its place meanwhile is never read.
std::unique_ptr<QFile> OpenRegularFile(const QByteArray &fileName) {
  const int descriptor = open(fileName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0)
    return nullptr;
  struct stat status;
  auto file = std::make_unique<QFile>();
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(descriptor);
    return nullptr;
  }
  return file;
}

} // namespace

bool TFileScheme::ProcessRequest(const TSchemeRequest &request, const TSchemeCallback &callback) {
  const QString url = UrlWithoutQueryAndFragment(request.GetUrl());
  FPath = LocalUrlToPath(url);
  const std::optional<QByteArray> fileName = LocalUrlToFileName(url);
  struct stat status;
  if (!fileName || stat(fileName->constData(), &status) != 0)
    ServeNotFound();
  else if (S_ISREG(status.st_mode) && !IsHidden(*fileName))
    ServeFile(*fileName);
  else if (S_ISDIR(status.st_mode))
    ServeListing(*fileName);
  else
    ServeNotFound();
  callback.Cont();
  return true;
}

void TFileScheme::GetResponseHeaders(TSchemeResponse &response, qint64 &responseLength, QString &) {
  response.SetStatus(FStatus);
  response.SetStatusText(FStatusText);
  response.SetMimeType(FMimeType);
  responseLength = FDataStream->size();
}

bool TFileScheme::ReadResponse(char *dataOut, int bytesToRead, int &bytesRead) {
  const qint64 count = FDataStream->read(dataOut, bytesToRead);
  bytesRead = static_cast<int>(qMax<qint64>(count, 0));
  return count >= 0;
}

bool TFileScheme::SeekResponse(qint64 position) {
  // Moves in the open file: a range near the end of a large file costs no more than one near
  // its start.
  return FDataStream->seek(position);
}

void TFileScheme::ServeFile(const QByteArray &fileName) {
  std::unique_ptr<QFile> file = OpenRegularFile(fileName);
  if (!file) {
    // Refused or gone since the test: say so rather than answer with an empty body.
    ServeNotFound();
    return;
  }
  FStatus = 200;
  FStatusText = QStringLiteral("OK");
  FMimeType = FileMimeType(QFile::decodeName(BaseName(fileName)));
  SetDataStream(std::move(file));
}

void TFileScheme::ServeListing(const QByteArray &directory) {
  if (!FPath.endsWith(u'\\'))
    FPath += u'\\';
  QByteArray page;
  WriteListing(page, FPath, directory);
  FStatus = 200;
  FStatusText = QStringLiteral("OK");
  // The page is UTF-8 and says so, whatever the browser would guess.
  ServePage(page, QStringLiteral("text/html;charset=utf-8"));
}

void TFileScheme::ServeNotFound() {
  // The runtime of this platform delivers every response as 200; the page still says it.
  FStatus = 404;
  FStatusText = QStringLiteral("Not found");
  ServePage("<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
            "charset=UTF-8\"/></head><body><h1>" +
                FPath.toHtmlEscaped().toUtf8() + "</h1><h2>not found</h2></body></html>",
            QStringLiteral("text/html"));
}

void TFileScheme::ServePage(const QByteArray &page, const QString &mimeType) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(page);
  buffer->open(QIODevice::ReadOnly);
  SetDataStream(std::move(buffer));
  FMimeType = mimeType;
}

void TFileScheme::SetDataStream(std::unique_ptr<QIODevice> stream) {
  // Read on the runtime's thread and freed on whichever thread lets the request go last.
  stream->moveToThread(nullptr);
  FDataStream = std::move(stream);
}
