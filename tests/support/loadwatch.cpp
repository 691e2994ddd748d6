#include "tests/support/loadwatch.h"

#include "platform/browser/browsercontrol.h"

#include <QTest>

bool LoadWatch::Wait(int timeout, const std::function<bool()> &ready) {
  return QTest::qWaitFor([&] { return !FEnds.isEmpty() && (!ready || ready()); }, timeout);
}

bool LoadAndWait(TBrowserControl &control, const QString &url, int timeout,
                 const std::function<bool()> &ready) {
  LoadWatch load(&control, &TBrowserControl::OnLoadEnd);
  control.Load(url);
  return load.Wait(timeout, ready);
}
