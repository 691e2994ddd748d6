// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWebEngineUrlRequestInfo;

// A resource request of the runtime, valid only during the event that hands it out.
class IRequest {
public:
  explicit IRequest(QWebEngineUrlRequestInfo &info) : FInfo(info) {}

  QString GetUrl() const;
  // "GET", "POST", ...
  QString GetMethod() const;
  // The request of a main frame's document, as opposed to a frame's or a resource's.
  bool IsMainFrame() const;
  // The runtime carries a changed URL out as a redirect to it; a URL that is not valid cancels
  // the request.
  void SetUrl(const QString &url);

private:
  QWebEngineUrlRequestInfo &FInfo;
};
