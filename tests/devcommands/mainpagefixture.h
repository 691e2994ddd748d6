#pragma once

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "tests/support/loadwatch.h"
#include "window/mainform.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// A shown main window whose main browser has loaded a given page.
class TMainPageFixture {
public:
  static constexpr int Timeout = 60000;

  bool Open() {
    // Lets spies record the events' browser and frame arguments.
    qRegisterMetaType<IBrowser *>();
    qRegisterMetaType<IFrame *>();
    FForm = std::make_unique<TMainForm>();
    FForm->show();
    return QTest::qWaitForWindowExposed(FForm.get());
  }

  void Close() { FForm.reset(); }

  TMainForm &Form() { return *FForm; }
  IBrowser *Browser() { return FForm->crm->Browser(); }

  // Loads url into the main browser and waits for the load to end.
  bool Load(const QString &url) {
    QSignalSpy addresses(FForm->crm, &TBrowserControl::OnAddressChange);
    return LoadAndWait(*FForm->crm, url, Timeout, [&] {
      return !addresses.isEmpty() && addresses.last().at(2).toString() == url;
    });
  }

  // Waits until the main browser has ended a load of a page other than previousUrl; answers
  // that page's address.
  static QString WaitForNextPage(QSignalSpy &ends, QSignalSpy &addresses,
                                 const QString &previousUrl) {
    const bool loaded = QTest::qWaitFor(
        [&] {
          return !ends.isEmpty() && !addresses.isEmpty() &&
                 addresses.last().at(2).toString() != previousUrl;
        },
        Timeout);
    return loaded ? addresses.last().at(2).toString() : QString();
  }

  // The string the runtime delivers for the main frame's source or text.
  QString Source() { return Delivered(&IFrame::GetSourceProc); }
  QString Text() { return Delivered(&IFrame::GetTextProc); }

private:
  QString Delivered(void (IFrame::*get)(QObject *, IFrame::TStringVisitorProc)) {
    QObject context;
    QString result;
    bool delivered = false;
    (Browser()->GetMainFrame()->*get)(&context, [&](const QString &text) {
      result = text;
      delivered = true;
    });
    return QTest::qWaitFor([&] { return delivered; }, Timeout) ? result : QString();
  }

  std::unique_ptr<TMainForm> FForm;
};
