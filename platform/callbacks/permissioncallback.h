// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/oneanswer.h"

#include <QUrl>

class QWebEnginePage;

// What a page may ask the person for; the values are the runtime's own.
enum class TPermission {
  Notifications = 0,
  Geolocation = 1,
  Microphone = 2,
  Camera = 3,
  CameraAndMicrophone = 4,
  MouseLock = 5,
  ScreenCapture = 6,
  ScreenAndAudioCapture = 7,
};

// The answer to one permission request of a page. Copies share the one request; it is answered
// once, and denied when the last copy goes without an answer, so that no request is ever left
// pending. An answer for a page that is gone goes nowhere.
class IPermissionCallback {
public:
  IPermissionCallback(QWebEnginePage *page, const QUrl &origin, TPermission permission);

  void Cont(bool allow) const;

private:
  TOneAnswer<bool> FAnswer;
};
