// Latency from a real mouse movement over a large page to the browser-side report of the
// element under the mouse: 1,000 hovers over 10,000 elements nested 100 deep.

#include "platform/browser.h"
#include "platform/browsercontrol.h"
#include "startup/runtimestartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Towers = 100;
constexpr int Depth = 100;
constexpr int Hovers = 1000;
constexpr int TowerWidth = 9;
constexpr int Step = 5;

// Towers of nested divs; each level starts Step pixels below its parent, so the height picks
// the depth of the element under the mouse.
const char *PageHtml = R"(<!doctype html><html><head><style>
  html, body { margin: 0; height: 100%; }
  .tower { position: absolute; top: 0; width: 8px; height: 600px; }
  .tower div { box-sizing: border-box; height: 100%; padding-top: 5px; }
</style></head><body><script>
  for (let tower = 0; tower < 100; ++tower) {
    let parent = document.createElement("div");
    parent.className = "tower";
    parent.style.left = tower * 9 + "px";
    document.body.appendChild(parent);
    for (let level = 1; level < 100; ++level)
      parent = parent.appendChild(document.createElement("div"));
  }
</script></body></html>)";

QPoint HoverPoint(int hover) {
  const int tower = hover * 37 % Towers;
  const int depth = hover * 13 % (Depth - 1);
  return QPoint(tower * TowerWidth + 4, depth * Step + 2);
}

// Waits in an event loop that never sleeps. The window's thread is also the runtime's UI thread,
// which forwards the input and receives the reports: a wait that sleeps between rounds of event
// processing would delay what it measures.
class TWaiter {
public:
  // Ends a wait early so that its condition is checked again.
  void Wake() { FLoop.quit(); }

  // False when done() did not hold within timeoutMs.
  bool Wait(const std::function<bool()> &done, int timeoutMs) {
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &FLoop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    while (!done() && timeout.isActive())
      FLoop.exec();
    return done();
  }

private:
  QEventLoop FLoop;
};

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
}

} // namespace

int main(int argc, char *argv[]) {
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  TBrowserControl control;
  control.resize(1000, 700);
  int loads = 0;
  int reports = 0;
  QElapsedTimer clock;
  clock.start();
  qint64 reportedAt = 0;
  TWaiter waiter;
  QObject::connect(&control, &TBrowserControl::OnLoadEnd, &control, [&] {
    ++loads;
    waiter.Wake();
  });
  QObject::connect(&control, &TBrowserControl::OnProcessMessageReceived, &control,
                   [&](IBrowser *, TProcessId, IProcessMessage *message, bool &result) {
                     result = message->GetName() == QStringLiteral("mouseover");
                     reportedAt = clock.nsecsElapsed();
                     ++reports;
                     waiter.Wake();
                   });
  control.Load(QStringLiteral("data:text/html,") +
               QString::fromUtf8(QUrl::toPercentEncoding(PageHtml)));
  control.show();
  if (!QTest::qWaitForWindowExposed(&control) || !waiter.Wait([&] { return loads > 0; }, 30000)) {
    std::fputs("the page did not load\n", stderr);
    return 1;
  }
  control.Browser()->SendProcessMessage(PID_RENDERER,
                                        TProcessMessage::New(QStringLiteral("visitdom")));
  // Moves go through the window, as the windowing system's own events do.
  QWidget *input = control.focusProxy()->focusProxy();
  QWindow *window = control.windowHandle();
  const auto moveTo = [&](QPoint point) {
    QTest::mouseMove(window, input->mapTo(input->window(), point));
  };
  // The hook arrives asynchronously.
  for (int attempt = 0; reports == 0 && attempt < 100; ++attempt) {
    moveTo(HoverPoint(attempt % 2));
    (void)waiter.Wait([&] { return reports > 0; }, 100);
  }
  if (reports == 0) {
    std::fputs("no hover report arrived\n", stderr);
    return 1;
  }
  (void)waiter.Wait([] { return false; }, 200); // let the warm-up reports drain
  std::vector<double> latencies;
  int lost = 0;
  for (int hover = 2; hover < Hovers + 2; ++hover) {
    const int before = reports;
    const qint64 movedAt = clock.nsecsElapsed();
    moveTo(HoverPoint(hover));
    if (waiter.Wait([&] { return reports > before; }, 5000))
      latencies.push_back((reportedAt - movedAt) / 1e6);
    else
      ++lost;
  }
  std::printf("hover reports: %zu of %d received, %d lost\n", latencies.size(), Hovers, lost);
  if (!latencies.empty())
    std::printf("latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(latencies, 0.5),
                Percentile(latencies, 0.99), Percentile(latencies, 1.0));
  return lost == 0 ? 0 : 1;
}
