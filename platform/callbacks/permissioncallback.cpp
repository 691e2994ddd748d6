// SPDX-License-Identifier: MIT
#include "platform/callbacks/permissioncallback.h"

#include <QPointer>
#include <QWebEnginePage>

namespace {

constexpr bool SameValue(TPermission permission, QWebEnginePage::Feature feature) {
  return static_cast<int>(permission) == static_cast<int>(feature);
}
static_assert(SameValue(TPermission::Notifications, QWebEnginePage::Notifications));
static_assert(SameValue(TPermission::Geolocation, QWebEnginePage::Geolocation));
static_assert(SameValue(TPermission::Microphone, QWebEnginePage::MediaAudioCapture));
static_assert(SameValue(TPermission::Camera, QWebEnginePage::MediaVideoCapture));
static_assert(SameValue(TPermission::CameraAndMicrophone, QWebEnginePage::MediaAudioVideoCapture));
static_assert(SameValue(TPermission::MouseLock, QWebEnginePage::MouseLock));
static_assert(SameValue(TPermission::ScreenCapture, QWebEnginePage::DesktopVideoCapture));
static_assert(SameValue(TPermission::ScreenAndAudioCapture,
                        QWebEnginePage::DesktopAudioVideoCapture));

} // namespace

class IPermissionCallback::TRequest {
public:
  TRequest(QWebEnginePage *page, const QUrl &origin, TPermission permission)
      : FPage(page), FOrigin(origin), FFeature(static_cast<QWebEnginePage::Feature>(permission)) {}
  TRequest(const TRequest &) = delete;
  TRequest &operator=(const TRequest &) = delete;
  ~TRequest() { Answer(false); }

  void Answer(bool allow) {
    if (FAnswered)
      return;
    FAnswered = true;
    if (FPage)
      FPage->setFeaturePermission(FOrigin, FFeature,
                                  allow ? QWebEnginePage::PermissionGrantedByUser
                                        : QWebEnginePage::PermissionDeniedByUser);
  }

private:
  QPointer<QWebEnginePage> FPage;
  QUrl FOrigin;
  QWebEnginePage::Feature FFeature;
  bool FAnswered = false;
};

IPermissionCallback::IPermissionCallback(QWebEnginePage *page, const QUrl &origin,
                                         TPermission permission)
    : FRequest(std::make_shared<TRequest>(page, origin, permission)) {}

void IPermissionCallback::Cont(bool allow) const { FRequest->Answer(allow); }
