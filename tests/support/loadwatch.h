// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>

class QString;
class QWebEnginePage;
class TBrowserControl;

// The one sense in which a page counts as loaded in these tests: since the watch began, the main
// frame has started a load and ended it, and started none after that end. A load's end alone
// proves nothing: a load begun before the watch may end after the next one was asked for.
// Construct the watch, start the load, then wait.
class LoadWatch : public QObject {
public:
  static constexpr int DefaultTimeout = 30000;

  explicit LoadWatch(TBrowserControl *control);
  explicit LoadWatch(QWebEnginePage *page);

  bool Loaded() const;
  // Waits until loaded; false when that did not happen within timeout milliseconds.
  bool Wait(int timeout = DefaultTimeout);
  // Whether the latest load ended in success. A browser control does not say: its loads count as
  // successful.
  bool Succeeded() const { return FSucceeded; }

private:
  enum class Event { Start, End };

  void Started();
  void Ended(bool success);

  QList<Event> FEvents;
  bool FSucceeded = true;
};

// Loads url into control and waits as LoadWatch::Wait does.
bool LoadAndWait(TBrowserControl &control, const QString &url,
                 int timeout = LoadWatch::DefaultTimeout);
