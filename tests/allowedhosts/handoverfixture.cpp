// SPDX-License-Identifier: MIT
#include "tests/allowedhosts/handoverfixture.h"

#include "platform/browser/browsercontrol.h"
#include "window/controls/action.h"

#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

// Records what the program hands to the desktop's default browser and compares the window with the
// page it showed before. A shell script named xdg-open, first on PATH, appends the address it is
// given as one line to a record file. InstallStandIn has to run before the first hand-over, and
// SetUpWindowAndRecord before a test uses the window or the server. A test then serves and opens
// the start page, acts on it, reads the record with HandedOver and asks StartPageChanges whether
// the same document is still there, settled.
bool HandoverFixture::InstallStandIn() {
  if (!FStandInDirectory.isValid())
    return false;
  FRecord = FStandInDirectory.filePath(QStringLiteral("handed-over.txt"));
  QFile script(FStandInDirectory.filePath(QStringLiteral("xdg-open")));
  if (!script.open(QIODevice::WriteOnly))
    return false;
  script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(FRecord) + "'\n");
  script.close();
  if (!script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner))
    return false;
  // The folder goes in front, so that a lookup of xdg-open finds the script before an installed
  // one. The rest of PATH stays for the other programs this process starts.
  qputenv("PATH", QFile::encodeName(FStandInDirectory.path()) + ':' + qgetenv("PATH"));
  return true;
}

bool HandoverFixture::SetUpWindowAndRecord() {
  // The record keeps its path from test to test, so removing the file is what keeps earlier
  // addresses out. The script's >> creates it again.
  QFile::remove(FRecord);
  FServer = std::make_unique<TestHttpServer>();
  return FWindow.Open();
}

void HandoverFixture::TearDownWindow() {
  FWindow.Close();
  FServer.reset();
}

QString HandoverFixture::HostUrl(const QString &host, const QString &path) const {
  return QStringLiteral("http://%1:%2%3").arg(host).arg(FServer->Port()).arg(path);
}

void HandoverFixture::ServeStartPage(const QString &target, const QString &linkAttributes) {
  // %1 fills both the link and the form's action. With no margin and a height of 300 pixels, the
  // link lies under the point (20, 20) that ClickLink hits.
  const QString page =
      QStringLiteral("<title>start</title><body style='margin:0'>"
                     "<a id=link href='%1' %2 style='display:block;height:300px'>link</a>"
                     "<form id=form method=post action='%1'><input name=q value=1></form>")
          .arg(target, linkAttributes);
  FServer->Route("/start", TestHttpServer::Response{200, "text/html", page.toUtf8(), {}});
}

bool HandoverFixture::OpenStartPage(const QString &host) {
  if (!FWindow.Load(HostUrl(host, QStringLiteral("/start"))) ||
      FWindow->windowTitle() != QStringLiteral("start"))
    return false;
  FWindow.MainPage()->runJavaScript(QStringLiteral("window.sameDocument = true"));
  return true;
}

void HandoverFixture::ClickLink() {
  QWidget *view = FWindow->crm->focusProxy()->focusProxy();
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 20));
}

QStringList HandoverFixture::HandedOver() {
  // The counter makes each marker new: a second call waits for /2 and is not satisfied by the /1
  // that is still in the record.
  const QString own = QStringLiteral("http://own.handover.invalid/%1").arg(++FOwnHandovers);
  // A failure comes back as a list of one message, so the caller's comparison fails and shows the
  // reason.
  if (!QDesktopServices::openUrl(QUrl(own)))
    return {QStringLiteral("the stand-in could not be started")};
  if (!QTest::qWaitFor([&] { return Recorded().contains(own); }, 20000))
    return {QStringLiteral("the stand-in recorded nothing")};
  QStringList urls = Recorded();
  urls.removeIf([](const QString &url) { return url.startsWith("http://own.handover.invalid/"); });
  return urls;
}

QString HandoverFixture::StartPageChanges(const QString &host) {
  const QString start = HostUrl(host, QStringLiteral("/start"));
  if (!QTest::qWaitFor([this] { return !FWindow->Loading(); }, WindowFixture::Timeout))
    return QStringLiteral("still loading");
  if (FWindow->edAddress->text() != start)
    return QStringLiteral("address ") + FWindow->edAddress->text();
  if (FWindow->windowTitle() != QStringLiteral("start"))
    return QStringLiteral("caption ") + FWindow->windowTitle();
  if (!QTest::qWaitFor([this] { return FWindow->actReload->text() == QStringLiteral("R"); },
                       WindowFixture::Timeout))
    return QStringLiteral("reload button ") + FWindow->actReload->text();
  // The runtime may answer after this function has given up.
  const auto sameDocument = std::make_shared<QVariant>();
  FWindow.MainPage()->runJavaScript(
      QStringLiteral("window.sameDocument === true"),
      [sameDocument](const QVariant &result) { *sameDocument = result; });
  // The variant stays invalid until the answer is in. An answer of false is valid too, and means
  // that the mark set by OpenStartPage is gone.
  if (!QTest::qWaitFor([&] { return sameDocument->isValid(); }, WindowFixture::Timeout) ||
      !sameDocument->toBool())
    return QStringLiteral("another document");
  if (FWindow.MainPage()->url().toString() != start)
    return QStringLiteral("page address ") + FWindow.MainPage()->url().toString();
  return QString();
}

QStringList HandoverFixture::Recorded() const {
  QFile record(FRecord);
  // Without a file the script has not run since the record was removed, which counts as an empty
  // record.
  if (!record.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
