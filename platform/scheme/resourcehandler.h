// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The request a resource handler serves: what the runtime asked for, copied when the request
// arrived, so that the handler may read it on any thread.
class TSchemeRequest {
public:
  explicit TSchemeRequest(const QString &url) : FUrl(url) {}

  // The full URL, percent-encoded as the runtime sent it.
  QString GetUrl() const { return FUrl; }

private:
  QString FUrl;
};

// The response head a resource handler reports. The runtime of this platform answers every reply
// with status 200, so status and status text are kept but reach no page.
class TSchemeResponse {
public:
  void SetStatus(int status) { FStatus = status; }
  void SetStatusText(const QString &text) { FStatusText = text; }
  void SetMimeType(const QString &mimeType) { FMimeType = mimeType; }

  int GetStatus() const { return FStatus; }
  QString GetStatusText() const { return FStatusText; }
  QString GetMimeType() const { return FMimeType; }

private:
  int FStatus = 0;
  QString FStatusText;
  QString FMimeType;
};

// Tells the runtime that the response head is ready. It may be called from any thread.
class TSchemeCallback {
public:
  explicit TSchemeCallback(std::function<void()> cont) : FCont(std::move(cont)) {}

  void Cont() const { FCont(); }

private:
  std::function<void()> FCont;
};

// One object per request of a custom scheme. ProcessRequest runs once on a worker thread, and
// GetResponseHeaders on the thread that calls Cont; the runtime then calls SeekResponse (for a
// range) and ReadResponse as often as it wants data, on its input/output thread. The calls never
// overlap: a handler needs no lock.
class TResourceHandlerBase {
public:
  virtual ~TResourceHandlerBase() = default;

  // Decides the response and calls callback.Cont() once the head is ready; false fails the
  // request.
  virtual bool ProcessRequest(const TSchemeRequest &request, const TSchemeCallback &callback) = 0;
  // Reports the head and the body length in bytes; a redirect URL, when set, replaces the body.
  virtual void GetResponseHeaders(TSchemeResponse &response, qint64 &responseLength,
                                  QString &redirectUrl) = 0;
  // Copies up to bytesToRead bytes of the body into dataOut; false when the body cannot be read.
  virtual bool ReadResponse(char *dataOut, int bytesToRead, int &bytesRead) = 0;
  // Moves the next read to position bytes from the start of the body, at once and in either
  // direction; false when the body cannot move there.
  virtual bool SeekResponse(qint64 position) = 0;
};
