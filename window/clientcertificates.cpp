// SPDX-License-Identifier: MIT
#include "window/mainform.h"

#include "platform/browser/browsercontrol.h"
#include "window/certificates/clientcertificatedialog.h"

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

void TMainForm::crmSelectClientCertificate(IBrowser *browser, const QString &host, int port,
                                           const IClientCertificateCallback &callback) {
  // Without a window to ask in, no certificate is sent.
  if (!IsMainBrowser(browser) || !isVisible())
    return;
  // The person's answer holds for the host, whatever its port, while it can: a certificate they
  // chose that this port is not offered asks again.
  if (const auto choice = FClientCertificateChoices.find(host);
      choice != FClientCertificateChoices.end() &&
      (choice->second.isEmpty() || IndexOf(callback, choice->second) >= 0)) {
    Answer(callback, choice->second);
    return;
  }
  const auto waiting = std::find_if(
      FClientCertificateQuestions.begin(), FClientCertificateQuestions.end(),
      [&](const TClientCertificateQuestion &question) { return question.host == host; });
  if (waiting != FClientCertificateQuestions.end()) {
    waiting->callbacks.push_back(callback);
    return;
  }
  FClientCertificateQuestions.push_back({host, port, {callback}});
  // One dialog at a time; the others wait their turn.
  if (FClientCertificateQuestions.size() == 1)
    AskClientCertificate();
}

void TMainForm::AskClientCertificate() {
  const TClientCertificateQuestion &question = FClientCertificateQuestions.front();
  const QList<TClientCertificate> offered = question.callbacks.front().Certificates();
  // Modal to the person only: the engine goes on while they choose, only the request waits.
  auto *dialog = new TClientCertificateDialog(
      QStringLiteral("%1:%2").arg(question.host).arg(question.port), offered, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this, dialog, offered](int result) {
    const int index = dialog->SelectedIndex();
    ChooseClientCertificate(
        result == QDialog::Accepted && index >= 0 ? offered.at(index).Fingerprint : QString());
  });
  dialog->open();
}

void TMainForm::ChooseClientCertificate(const QString &fingerprint) {
  const TClientCertificateQuestion question = FClientCertificateQuestions.front();
  FClientCertificateQuestions.erase(FClientCertificateQuestions.begin());
  FClientCertificateChoices[question.host] = fingerprint;
  for (const IClientCertificateCallback &callback : question.callbacks)
    Answer(callback, fingerprint);
  if (!FClientCertificateQuestions.empty())
    AskClientCertificate();
}
