#include "tests/allowedhosts/handoverfixture.h"

#include "platform/browser/browsercontrol.h"
#include "window/action.h"
#include "window/actionlist.h"
#include <QLineEdit>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

void HandoverFixture::InstallStandIn() {
  QVERIFY(FStandInDirectory.isValid());
  FRecord = FStandInDirectory.filePath(QStringLiteral("handed-over.txt"));
  QFile script(FStandInDirectory.filePath(QStringLiteral("xdg-open")));
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(FRecord) + "'\n");
  script.close();
  QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner));
  qputenv("PATH", QFile::encodeName(FStandInDirectory.path()) + ':' + qgetenv("PATH"));
}

void HandoverFixture::SetUpWindowAndRecord() {
  QFile::remove(FRecord);
  SetUpWindow();
}

QString HandoverFixture::HostUrl(const QString &host, const QString &path) const {
  return QStringLiteral("http://%1:%2%3").arg(host).arg(FServer->Port()).arg(path);
}

void HandoverFixture::ServeStartPage(const QString &target, const QString &linkAttributes) {
  const QString page =
      QStringLiteral("<title>start</title><body style='margin:0'>"
                     "<a id=link href='%1' %2 style='display:block;height:300px'>link</a>"
                     "<form id=form method=post action='%1'><input name=q value=1></form>")
          .arg(target, linkAttributes);
  FServer->Route("/start", TestHttpServer::Response{200, "text/html", page.toUtf8(), {}});
}

void HandoverFixture::OpenStartPage(const QString &host) {
  LoadAndWait(HostUrl(host, QStringLiteral("/start")));
  QCOMPARE(FForm->windowTitle(), QStringLiteral("start"));
  MainPage()->runJavaScript(QStringLiteral("window.sameDocument = true"));
}

void HandoverFixture::ClickLink() {
  QWidget *view = FForm->crm->focusProxy()->focusProxy();
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 20));
}

QStringList HandoverFixture::HandedOver() {
  const QString own = QStringLiteral("http://own.handover.invalid/%1").arg(++FOwnHandovers);
  if (!QDesktopServices::openUrl(QUrl(own)))
    return {QStringLiteral("the stand-in could not be started")};
  if (!QTest::qWaitFor([&] { return Recorded().contains(own); }, 20000))
    return {QStringLiteral("the stand-in recorded nothing")};
  QStringList urls = Recorded();
  urls.removeIf([](const QString &url) { return url.startsWith("http://own.handover.invalid/"); });
  return urls;
}

void HandoverFixture::VerifyStartPageKept(const QString &host) {
  const QString start = HostUrl(host, QStringLiteral("/start"));
  QTRY_VERIFY(!FForm->Loading());
  QCOMPARE(FForm->edAddress->text(), start);
  QCOMPARE(FForm->windowTitle(), QStringLiteral("start"));
  QTRY_COMPARE(FForm->actReload->text(), QStringLiteral("R"));
  QVariant sameDocument;
  MainPage()->runJavaScript(QStringLiteral("window.sameDocument === true"),
                            [&](const QVariant &result) { sameDocument = result; });
  QTRY_VERIFY(sameDocument.isValid());
  QVERIFY(sameDocument.toBool());
  QCOMPARE(MainPage()->url().toString(), start);
}

QStringList HandoverFixture::Recorded() const {
  QFile record(FRecord);
  if (!record.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
