// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/callbacks/authcallback.h"
#include "window/allowedhosts/allowedhosts.h"
#include "window/controls/statusbar.h"
#include "window/pagequestions/signindialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QString HostOf(const QString &url) {
  const QUrl parsed(url);
  return parsed.port() < 0 ? parsed.host()
                           : QStringLiteral("%1:%2").arg(parsed.host()).arg(parsed.port());
}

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

void TMainForm::BindPageQuestions() {
  connect(crm, &TBrowserControl::OnGetAuthCredentials, this, &TMainForm::crmGetAuthCredentials);
  connect(crm, &TBrowserControl::OnSelectClientCertificate, this,
          &TMainForm::crmSelectClientCertificate);
  connect(crm, &TBrowserControl::OnRequestPermission, this, &TMainForm::crmRequestPermission);
  connect(crm, &TBrowserControl::OnShowNotification, this, &TMainForm::crmShowNotification);
}

void TMainForm::crmGetAuthCredentials(IBrowser *browser, const QString &, bool isProxy,
                                      const QString &host, int port, const QString &realm,
                                      const IAuthCallback &callback) {
  // Without a window to ask in, the sign-in stays cancelled; so does a second question while
  // the person answers one (the answer makes the page ask again).
  if (!IsMainBrowser(browser) || !isVisible() || FSignInDialog)
    return;
  const QString shownHost = port < 0 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
  // Modal to the person only: the engine goes on while they type.
  FSignInDialog = new TSignInDialog(isProxy, shownHost, realm, this);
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

void TMainForm::crmRequestPermission(IBrowser *browser, const QString &origin,
                                     TPermission permission, const IPermissionCallback &callback) {
  // A request that is not kept here is denied: so is any while no window can ask, and any from a
  // host that the window would not show.
  if (!IsMainBrowser(browser) || !isVisible() || !AllowedHosts::Allows(QUrl(origin).host()))
    return;
  const TPermissionKey key{origin, permission};
  if (const auto answer = FPermissionAnswers.find(key); answer != FPermissionAnswers.end()) {
    callback.Cont(answer->second);
    return;
  }
  TPermissionQuestion &question = FPermissionQuestions[key];
  question.callbacks.push_back(callback);
  if (!question.box)
    AskPermission(origin, permission);
}

void TMainForm::AskPermission(const QString &origin, TPermission permission) {
  // Not modal: the page and the window stay usable, and closing the window answers the question.
  auto *box = new QMessageBox(
      QMessageBox::Question, QStringLiteral("Permission request"),
      QStringLiteral("%1 wants to %2.").arg(HostOf(origin), PermissionWords(permission)),
      QMessageBox::NoButton, this);
  box->setTextFormat(Qt::PlainText);
  QPushButton *allow = box->addButton(QStringLiteral("Allow"), QMessageBox::AcceptRole);
  QPushButton *deny = box->addButton(QStringLiteral("Deny"), QMessageBox::RejectRole);
  box->setDefaultButton(deny);
  box->setEscapeButton(deny);
  box->setWindowModality(Qt::NonModal);
  connect(box, &QMessageBox::finished, this, [this, box, allow, origin, permission] {
    AnswerPermission(origin, permission, box->clickedButton() == allow);
  });
  FPermissionQuestions[{origin, permission}].box = box;
  box->show();
}

void TMainForm::AnswerPermission(const QString &origin, TPermission permission, bool allow) {
  const TPermissionKey key{origin, permission};
  FPermissionAnswers[key] = allow;
  const auto question = FPermissionQuestions.find(key);
  if (question == FPermissionQuestions.end())
    return;
  question->second.box->deleteLater();
  for (const IPermissionCallback &callback : question->second.callbacks)
    callback.Cont(allow);
  FPermissionQuestions.erase(question);
}

void TMainForm::DenyPermissionQuestions() {
  // The callbacks deny as they go.
  for (auto &[key, question] : std::exchange(FPermissionQuestions, {}))
    delete question.box;
}

void TMainForm::crmShowNotification(IBrowser *, const QString &origin, const QString &title,
                                    const QString &message) {
  StatusBar->SetSimpleText(QStringLiteral("%1: %2 %3").arg(HostOf(origin), title, message));
}
