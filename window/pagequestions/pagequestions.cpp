// SPDX-License-Identifier: MIT
#include "window/pagequestions/pagequestions.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/callbacks/authcallback.h"
#include "window/allowedhosts/allowedhosts.h"
#include "window/controls/spoken.h"
#include "window/controls/statusbar.h"
#include "window/hostwords/hostwords.h"
#include "window/pagequestions/signindialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QString PermissionWords(TPermission permission) {
  switch (permission) {
  case TPermission::Notifications:
    return QStringLiteral("show notifications");
  case TPermission::Geolocation:
    return QStringLiteral("know your location");
  case TPermission::Microphone:
    return QStringLiteral("use your microphone");
  case TPermission::Camera:
    return QStringLiteral("use your camera");
  case TPermission::CameraAndMicrophone:
    return QStringLiteral("use your camera and microphone");
  case TPermission::MouseLock:
    return QStringLiteral("lock your mouse pointer");
  case TPermission::ScreenCapture:
    return QStringLiteral("share your screen");
  case TPermission::ScreenAndAudioCapture:
    return QStringLiteral("share your screen and its sound");
  }
  Q_UNREACHABLE();
}

} // namespace

TPageQuestions::TPageQuestions(QWidget *window, TBrowserControl *crm, TStatusBar *statusBar)
    : FWindow(window), FCrm(crm), FStatusBar(statusBar),
      FPermissionQuestions(TPermissionQuestions::TTurns::AllAtOnce,
                           [this](const TPermissionKey &key, QPointer<QMessageBox> &box) {
                             AskPermission(key, box);
                           }) {
  connect(crm, &TBrowserControl::OnGetAuthCredentials, this,
          &TPageQuestions::crmGetAuthCredentials);
  connect(crm, &TBrowserControl::OnRequestPermission, this, &TPageQuestions::crmRequestPermission);
  connect(crm, &TBrowserControl::OnShowNotification, this, &TPageQuestions::crmShowNotification);
}

void TPageQuestions::crmGetAuthCredentials(IBrowser *browser, const QString &, bool isProxy,
                                           const QString &host, int port, const QString &realm,
                                           const IAuthCallback &callback) {
  // Without a window to ask in, the sign-in stays cancelled; so does a second question while
  // the person answers one (the answer makes the page ask again).
  if (!FCrm->ShowsBrowser(browser) || !FWindow->isVisible() || FSignInDialog)
    return;
  // Modal to the person only: the engine goes on while they type.
  FSignInDialog = new TSignInDialog(isProxy, HostWords::HostAndPort(host, port), realm, FWindow);
  FSignInDialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(FSignInDialog, &QDialog::finished, this,
          [dialog = FSignInDialog.data(), callback](int result) {
            if (result == QDialog::Accepted)
              callback.Cont(dialog->UserName(), dialog->Password());
            else
              callback.Cancel();
          });
  FSignInDialog->open();
}

void TPageQuestions::crmRequestPermission(IBrowser *browser, const QString &origin,
                                          TPermission permission,
                                          const IPermissionCallback &callback) {
  // A request that is not kept here is denied: so is any while no window can ask, and any from a
  // host that the window would not show.
  if (!FCrm->ShowsBrowser(browser) || !FWindow->isVisible() ||
      !AllowedHosts::Allows(QUrl(origin).host()))
    return;
  const TPermissionKey key{origin, permission};
  if (const auto answer = FPermissionAnswers.find(key); answer != FPermissionAnswers.end()) {
    callback.Cont(answer->second);
    return;
  }
  FPermissionQuestions.Add(key, nullptr, callback);
}

void TPageQuestions::AskPermission(const TPermissionKey &key, QPointer<QMessageBox> &box) {
  const auto &[origin, permission] = key;
  // Not modal: the page and the window stay usable, and closing the window answers the question.
  box = new QMessageBox(QMessageBox::Question, QStringLiteral("Permission request"),
                        QStringLiteral("%1 wants to %2.")
                            .arg(HostWords::HostAndPortOf(origin), PermissionWords(permission)),
                        QMessageBox::NoButton, FWindow);
  box->setTextFormat(Qt::PlainText);
  QPushButton *allow = box->addButton(QStringLiteral("Allow"), QMessageBox::AcceptRole);
  QPushButton *deny = box->addButton(QStringLiteral("Deny"), QMessageBox::RejectRole);
  SetSpoken(allow, QStringLiteral("Allow"),
            QStringLiteral("Let the page %1").arg(PermissionWords(permission)));
  SetSpoken(deny, QStringLiteral("Deny"),
            QStringLiteral("Do not let the page %1").arg(PermissionWords(permission)));
  box->setDefaultButton(deny);
  box->setEscapeButton(deny);
  box->setWindowModality(Qt::NonModal);
  connect(box, &QMessageBox::finished, this, [this, box = box.data(), allow, key] {
    box->deleteLater();
    AnswerPermission(key, box->clickedButton() == allow);
  });
  box->show();
}

void TPageQuestions::AnswerPermission(const TPermissionKey &key, bool allow) {
  FPermissionAnswers[key] = allow;
  FPermissionQuestions.Answer(
      key, [allow](const IPermissionCallback &callback) { callback.Cont(allow); });
}

void TPageQuestions::DenyOpenQuestions() {
  // The callbacks deny as they go.
  FPermissionQuestions.Clear([](QPointer<QMessageBox> &box) { delete box; });
}

void TPageQuestions::crmShowNotification(IBrowser *, const QString &origin, const QString &title,
                                         const QString &message) {
  FStatusBar->SetSimpleText(
      QStringLiteral("%1: %2 %3").arg(HostWords::HostAndPortOf(origin), title, message));
}
