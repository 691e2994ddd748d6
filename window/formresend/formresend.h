// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/formresendcallback.h"
#include "window/questionqueue/questionqueue.h"

#include <QObject>
#include <QPointer>

class IBrowser;
class QMessageBox;
class QWidget;
class TBrowserControl;

// A page that was the answer to a form is loaded again only when the person says to send the form
// again: reload ("R"), the reload after the page's process ended and the retry after a sign-in all
// ask first. Cancel, Escape or closing the question sends nothing and leaves the page as it is.
class TFormResend : public QObject {
  Q_OBJECT
public:
  TFormResend(QWidget *window, TBrowserControl *crm);

private:
  // Per browser, each with the box that asks it.
  using TQuestions = TQuestionQueue<int, QPointer<QMessageBox>, IFormResendCallback>;

  void crmFormResend(IBrowser *browser, const IFormResendCallback &callback);
  // Shows the box that asks; it keeps the box in box.
  void AskFormResend(int browserId, QPointer<QMessageBox> &box);

  QWidget *FWindow;
  TBrowserControl *FCrm;
  TQuestions FQuestions;
};
