// SPDX-License-Identifier: MIT
#pragma once

#include "platform/scheme/resourcehandler.h"

#include <QIODevice>
#include <QString>

#include <memory>

// Serves one request of the local scheme: a file's bytes, a directory listing or a not-found
// page.
class TFileScheme : public TResourceHandlerBase {
public:
  bool ProcessRequest(const TSchemeRequest &request, const TSchemeCallback &callback) override;
  void GetResponseHeaders(TSchemeResponse &response, qint64 &responseLength,
                          QString &redirectUrl) override;
  bool ReadResponse(char *dataOut, int bytesToRead, int &bytesRead) override;
  bool SeekResponse(qint64 position) override;

private:
  void ServeFile(const QByteArray &fileName);
  void ServeListing(const QByteArray &directory);
  void ServeNotFound();
  void ServePage(const QByteArray &page, const QString &mimeType);
  void SetDataStream(std::unique_ptr<QIODevice> stream);

  QString FPath;
  std::unique_ptr<QIODevice> FDataStream;
  int FStatus = 0;
  QString FStatusText;
  QString FMimeType;
};
