// SPDX-License-Identifier: MIT
#pragma once

#include "platform/callbacks/clientcertificatecallback.h"
#include "window/questionqueue/questionqueue.h"

#include <QObject>

#include <map>

class IBrowser;
class TBrowserControl;

// Servers that ask for a client certificate: a dialog asks the person which to send, one server at
// a time, and the answer holds for the host until the program ends.
class TClientCertificates : public QObject {
  Q_OBJECT
public:
  TClientCertificates(QWidget *window, TBrowserControl *crm);

private:
  // What the dialog shows: the server's port, and the certificates offered to it.
  struct TQuestion {
    int Port;
    QList<TClientCertificate> Offered;
  };
  // Per host, whatever its port.
  using TQuestions = TQuestionQueue<QString, TQuestion, IClientCertificateCallback>;

  void crmSelectClientCertificate(IBrowser *browser, const QString &host, int port,
                                  const IClientCertificateCallback &callback);
  void AskClientCertificate(const QString &host, const TQuestion &question);
  // Answers the host's question (fingerprint empty: no certificate).
  void ChooseClientCertificate(const QString &host, const QString &fingerprint);

  QWidget *FWindow;
  TBrowserControl *FCrm;
  // Per host: the fingerprint of the client certificate the person chose, empty for none. It
  // holds until the program ends.
  std::map<QString, QString> FChoices;
  // Servers that wait for a client certificate.
  TQuestions FQuestions;
};
