#pragma once

#include <QSignalSpy>

#include <functional>

class QString;
class TBrowserControl;

// Sees the end of a load from its construction on: construct it, start the load, then wait. The
// signal is whatever reports a load's end (TBrowserControl::OnLoadEnd,
// QWebEnginePage::loadFinished).
class LoadWatch {
public:
  static constexpr int DefaultTimeout = 20000;

  template <typename Signal>
  LoadWatch(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal loadEnd)
      : FEnds(sender, loadEnd) {}

  // Waits until a load has ended since construction and ready() holds as well; false when that
  // did not happen within timeout milliseconds.
  bool Wait(int timeout = DefaultTimeout, const std::function<bool()> &ready = {});
  // The signal's arguments at the latest load end; only after Wait answered true.
  QList<QVariant> LastEnd() const { return FEnds.last(); }

private:
  QSignalSpy FEnds;
};

// Loads url into control and waits as LoadWatch::Wait does.
bool LoadAndWait(TBrowserControl &control, const QString &url,
                 int timeout = LoadWatch::DefaultTimeout, const std::function<bool()> &ready = {});
