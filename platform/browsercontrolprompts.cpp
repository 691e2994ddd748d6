/*
 * Turns the page's sign-in and permission requests, and the notifications of the shared presenter,
 * into the control's events. The two kinds of sign-in share one event, told apart by isProxy.
 * Their callback is a local wrapped round Qt's authenticator, so its pointer is good only until
 * the emit returns, while a permission callback is passed by reference for the handler to copy and
 * answer later.
 */
#include "platform/authcallback.h"
#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "platform/notificationpresenter.h"
#include "platform/webpage.h"

#include <QAuthenticator>

void TBrowserControl::BindPromptEvents() {
  IBrowser *browser = FBrowser.get();
  connect(FPage, &QWebEnginePage::authenticationRequired, this,
          [this, browser](const QUrl &requestUrl, QAuthenticator *authenticator) {
            const QString realm = authenticator->realm();
            IAuthCallback callback(authenticator);
            emit OnGetAuthCredentials(browser, requestUrl.toString(), false, requestUrl.host(),
                                      requestUrl.port(), realm, &callback);
          });
  connect(FPage, &QWebEnginePage::proxyAuthenticationRequired, this,
          [this, browser](const QUrl &requestUrl, QAuthenticator *authenticator,
                          const QString &proxyHost) {
            const QString realm = authenticator->realm();
            IAuthCallback callback(authenticator);
            // Qt's signal names the proxy's host but not its port, hence -1.
            emit OnGetAuthCredentials(browser, requestUrl.toString(), true, proxyHost, -1, realm,
                                      &callback);
          });
  connect(FPage, &QWebEnginePage::featurePermissionRequested, this,
          [this, browser](const QUrl &origin, QWebEnginePage::Feature feature) {
            // The cast is right only while TPermission's values match those of
            // QWebEnginePage::Feature; a change to either enum has to keep them equal.
            const auto permission = static_cast<TPermission>(feature);
            emit OnRequestPermission(browser, origin.toString(), permission,
                                     IPermissionCallback(FPage, origin, permission));
          });
  connect(TNotificationPresenter::Instance(), &TNotificationPresenter::Shown, this,
          [this, browser](const QUrl &origin, const QString &title, const QString &message) {
            emit OnShowNotification(browser, origin.toString(), title, message);
          });
}
