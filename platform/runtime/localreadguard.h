// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Keeps every page of a local scheme to its own file when it reads by script. The runtime gives
// all local URLs of one host a single origin, so without this a local page could read any file
// of the machine by XMLHttpRequest. Frames, windows and canvases are kept apart by the profile's
// settings instead (see Runtime::Profile).
class TLocalReadGuard : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
