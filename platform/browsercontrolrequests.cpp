/*
 * Puts the page's popups, main-frame navigations and resource requests to the control's handlers
 * before they go ahead. In each case result starts false, so navigations and requests proceed when
 * no handler objects.
 */
#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "platform/requestinterceptor.h"
#include "platform/runtime.h"
#include "platform/webpage.h"

#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>

void TBrowserControl::BindRequestEvents() {
  IBrowser *browser = FBrowser.get();
  IFrame *frame = browser->GetMainFrame();
  connect(FPage, &QWebEnginePage::newWindowRequested, this,
          [this, browser, frame](QWebEngineNewWindowRequest &request) {
            bool result = false;
            // Nothing is done with result here: Qt drops a new-window request that nobody opens,
            // so a handler that wants the popup must act on targetUrl itself.
            emit OnBeforePopup(browser, frame, request.requestedUrl().toString(), result);
          });
  // The runtime asks before each navigation starts and again at each of its redirects.
  connect(FPage, &QWebEnginePage::navigationRequested, this,
          [this, browser, frame](QWebEngineNavigationRequest &request) {
            // Navigations of frames inside the page raise no event and go ahead.
            if (!request.isMainFrame())
              return;
            bool result = false;
            emit OnBeforeBrowse(browser, frame, request.url().toString(QUrl::FullyEncoded), result);
            if (result)
              request.reject();
          });
  // The page is the interceptor's parent, so the interceptor is deleted along with it.
  FPage->setUrlRequestInterceptor(new TRequestInterceptor(
      [this, browser, frame](IRequest &request) {
        bool result = false;
        emit OnBeforeResourceLoad(browser, frame, &request, result);
        return result;
      },
      FPage));
}
