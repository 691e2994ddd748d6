#include "tests/navigation/navigationfixture.h"

#include "platform/browser.h"
#include "platform/browsercontrol.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

NavigationFixture::NavigationFixture() {
  qRegisterMetaType<IBrowser *>();
  qRegisterMetaType<IFrame *>();
}

void NavigationFixture::SetUpWindow() {
  FServer = std::make_unique<TestHttpServer>();
  FForm = std::make_unique<TMainForm>();
  QSignalSpy ends(FForm->crm, &TBrowserControl::OnLoadEnd);
  FForm->show();
  QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
  // The default page's host does not resolve here; wait until that first load is over.
  QTRY_VERIFY_WITH_TIMEOUT(ends.count() > 0 && !FForm->Loading(), 20000);
}

void NavigationFixture::TearDownWindow() {
  FForm.reset();
  FServer.reset();
}

void NavigationFixture::LoadAndWait(const QString &url) {
  QSignalSpy ends(FForm->crm, &TBrowserControl::OnLoadEnd);
  FForm->crm->Load(url);
  QTRY_VERIFY_WITH_TIMEOUT(ends.count() > 0 && !FForm->Loading(), 20000);
}

QWebEnginePage *NavigationFixture::MainPage() const {
  return FForm->crm->findChild<QWebEngineView *>()->page();
}

int NavigationFixture::VisibleTopLevelWindows() const {
  const QWidgetList widgets = QApplication::topLevelWidgets();
  return std::count_if(widgets.begin(), widgets.end(),
                       [](const QWidget *widget) { return widget->isVisible(); });
}
