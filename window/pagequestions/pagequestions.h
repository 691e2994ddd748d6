// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/permissioncallback.h"
#include "window/questionqueue/questionqueue.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <utility>

class IAuthCallback;
class IBrowser;
class QMessageBox;
class TBrowserControl;
class TSignInDialog;
class TStatusBar;

// Questions a page puts to the person: who they are (sign-in) and whether it may use a permission.
// The notifications it was allowed to show go to the status bar.
class TPageQuestions : public QObject {
  Q_OBJECT
public:
  TPageQuestions(QWidget *window, TBrowserControl *crm, TStatusBar *statusBar);

  // The window closes: the permission questions still open are denied.
  void DenyOpenQuestions();

private:
  // Per origin and permission.
  using TPermissionKey = std::pair<QString, TPermission>;
  // Each question with the box that asks it; the boxes do not wait for each other.
  using TPermissionQuestions =
      TQuestionQueue<TPermissionKey, QPointer<QMessageBox>, IPermissionCallback>;

  void crmGetAuthCredentials(IBrowser *browser, const QString &originUrl, bool isProxy,
                             const QString &host, int port, const QString &realm,
                             const IAuthCallback &callback);
  void crmRequestPermission(IBrowser *browser, const QString &origin, TPermission permission,
                            const IPermissionCallback &callback);
  // Shows the box that asks; it keeps the box in box.
  void AskPermission(const TPermissionKey &key, QPointer<QMessageBox> &box);
  void AnswerPermission(const TPermissionKey &key, bool allow);
  void crmShowNotification(IBrowser *browser, const QString &origin, const QString &title,
                           const QString &message);

  QWidget *FWindow;
  TBrowserControl *FCrm;
  TStatusBar *FStatusBar;
  QPointer<TSignInDialog> FSignInDialog;
  // The person's answers, which hold until the program ends.
  std::map<TPermissionKey, bool> FPermissionAnswers;
  // Requests waiting for the person's answer.
  TPermissionQuestions FPermissionQuestions;
};
