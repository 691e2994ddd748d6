// SPDX-License-Identifier: MIT
#include "window/certificates/clientcertificates.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "window/certificates/clientcertificatedialog.h"
#include "window/hostwords/hostwords.h"

#include <algorithm>

namespace {

// The offered certificate with fingerprint; -1 when there is none.
int IndexOf(const IClientCertificateCallback &callback, const QString &fingerprint) {
  const QList<TClientCertificate> offered = callback.Certificates();
  const auto found =
      std::find_if(offered.begin(), offered.end(), [&](const TClientCertificate &certificate) {
        return certificate.Fingerprint == fingerprint;
      });
  return found == offered.end() ? -1 : static_cast<int>(found - offered.begin());
}

void Answer(const IClientCertificateCallback &callback, const QString &fingerprint) {
  const int index = fingerprint.isEmpty() ? -1 : IndexOf(callback, fingerprint);
  if (index < 0)
    callback.SelectNone();
  else
    callback.Select(index);
}

} // namespace

TClientCertificates::TClientCertificates(QWidget *window, TBrowserControl *crm)
    : FWindow(window), FCrm(crm),
      // One dialog at a time; the others wait their turn.
      FQuestions(TQuestions::TTurns::OneAtATime, [this](const QString &host, TQuestion &question) {
        AskClientCertificate(host, question);
      }) {
  connect(crm, &TBrowserControl::OnSelectClientCertificate, this,
          &TClientCertificates::crmSelectClientCertificate);
}

void TClientCertificates::crmSelectClientCertificate(IBrowser *browser, const QString &host,
                                                     int port,
                                                     const IClientCertificateCallback &callback) {
  // Without a window to ask in, no certificate is sent.
  if (!FCrm->ShowsBrowser(browser) || !FWindow->isVisible())
    return;
  // The person's answer holds for the host, whatever its port, while it can: a certificate they
  // chose that this port is not offered asks again.
  if (const auto choice = FChoices.find(host);
      choice != FChoices.end() &&
      (choice->second.isEmpty() || IndexOf(callback, choice->second) >= 0)) {
    Answer(callback, choice->second);
    return;
  }
  FQuestions.Add(host, {port, callback.Certificates()}, callback);
}

void TClientCertificates::AskClientCertificate(const QString &host, const TQuestion &question) {
  // Modal to the person only: the engine goes on while they choose, only the request waits.
  auto *dialog = new TClientCertificateDialog(HostWords::HostAndPort(host, question.Port),
                                              question.Offered, FWindow);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this,
          [this, dialog, host, offered = question.Offered](int result) {
            const int index = dialog->SelectedIndex();
            ChooseClientCertificate(host, result == QDialog::Accepted && index >= 0
                                              ? offered.at(index).Fingerprint
                                              : QString());
          });
  dialog->open();
}

void TClientCertificates::ChooseClientCertificate(const QString &host, const QString &fingerprint) {
  FChoices[host] = fingerprint;
  FQuestions.Answer(host, [&fingerprint](const IClientCertificateCallback &callback) {
    Answer(callback, fingerprint);
  });
}
