#include "tests/navigation/navigationfixture.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/support/loadwatch.h"

#include <QApplication>
#include <QTest>
#include <QWebEngineView>

NavigationFixture::NavigationFixture() {
  qRegisterMetaType<IBrowser *>();
  qRegisterMetaType<IFrame *>();
}

void NavigationFixture::SetUpWindow() {
  FServer = std::make_unique<TestHttpServer>();
  FForm = std::make_unique<TMainForm>();
  LoadWatch load(FForm->crm, &TBrowserControl::OnLoadEnd);
  FForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
  // The default page's host does not resolve here; wait until that first load is over.
  QVERIFY(load.Wait(20000, [this] { return !FForm->Loading(); }));
}

void NavigationFixture::TearDownWindow() {
  FForm.reset();
  FServer.reset();
}

void NavigationFixture::LoadAndWait(const QString &url) {
  QVERIFY(::LoadAndWait(*FForm->crm, url, 20000, [this] { return !FForm->Loading(); }));
}

QWebEnginePage *NavigationFixture::MainPage() const {
  return qobject_cast<QWebEngineView *>(FForm->crm->focusProxy())->page();
}

int NavigationFixture::VisibleTopLevelWindows() const {
  const QWidgetList widgets = QApplication::topLevelWidgets();
  return std::count_if(widgets.begin(), widgets.end(),
                       [](const QWidget *widget) { return widget->isVisible(); });
}
