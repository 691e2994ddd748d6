// SPDX-License-Identifier: MIT
#include "platform/callbacks/permissioncallback.h"

#include <QPointer>
#include <QWebEnginePage>

namespace {

// Passes the answer to a page's permission request on to the runtime, with denial as the default.
// TPermission becomes the runtime's Feature by a plain cast, so the values are compared in pairs
// while compiling: if Qt's numbers differ, the build fails instead of the wrong permission being
// granted.
constexpr bool SameValue(TPermission permission, QWebEnginePage::Feature feature) {
  return static_cast<int>(permission) == static_cast<int>(feature);
}
// A value added to TPermission needs its own line here, as the cast itself checks nothing.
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

IPermissionCallback::IPermissionCallback(QWebEnginePage *page, const QUrl &origin,
                                         TPermission permission)
    : FAnswer(
          [page = QPointer<QWebEnginePage>(page), origin,
           feature = static_cast<QWebEnginePage::Feature>(permission)](bool allow) {
            // The QPointer turns null when the page is deleted, which lets an answer outlive the
            // page.
            if (page)
              page->setFeaturePermission(origin, feature,
                                         allow ? QWebEnginePage::PermissionGrantedByUser
                                               : QWebEnginePage::PermissionDeniedByUser);
          },
          false) {}

void IPermissionCallback::Cont(bool allow) const { FAnswer.Give(allow); }
