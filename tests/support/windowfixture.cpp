// SPDX-License-Identifier: MIT
#include "tests/support/windowfixture.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/support/loadwatch.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

bool WindowFixture::Open() {
  // Lets spies record the events' browser and frame arguments.
  qRegisterMetaType<IBrowser *>();
  qRegisterMetaType<IFrame *>();
  FForm = std::make_unique<TMainForm>();
  LoadWatch firstLoad(FForm->crm);
  FForm->show();
  return QTest::qWaitForWindowExposed(FForm.get()) && firstLoad.Wait(Timeout);
}

bool WindowFixture::Load(const QString &url) const {
  return LoadAndWait(*FForm->crm, url, Timeout);
}

QWebEnginePage *WindowFixture::MainPage() const {
  // The control focuses its browser's view; a page of the program's own may be shown instead.
  return qobject_cast<QWebEngineView *>(FForm->crm->focusProxy())->page();
}

QVariant WindowFixture::Evaluate(const QString &script) const {
  QVariant result;
  bool done = false;
  MainPage()->runJavaScript(script, [&result, &done](const QVariant &value) {
    result = value;
    done = true;
  });
  return QTest::qWaitFor([&done] { return done; }, Timeout) ? result : QVariant();
}
