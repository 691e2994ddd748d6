// SPDX-License-Identifier: MIT
// Latency from a real mouse movement over a large page to the browser-side report of the
// element under the mouse: 1,000 hovers over 10,000 elements nested 100 deep. Debian's Chromium
// does the same work side by side: the same page in headless mode, mouse moves in and reports
// out through its DevTools protocol.

#include "chromium.h"

#include "platform/browser/browser.h"
#include "platform/browser/browsercontrol.h"
#include "platform/devtools/devtoolsconnection.h"
#include "startup/runtimestartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// Reports of one browser, counted as they arrive.
struct TReports {
  int Count = 0;
  qint64 LastAt = 0; // on the clock below, in nanoseconds
};

struct TFigures {
  std::vector<double> Latencies; // milliseconds
  int Lost = 0;
};

// Hovers over the page through move(); false when no report arrived at all.
bool MeasureHovers(TWaiter &waiter, const QElapsedTimer &clock, const TReports &reports,
                   const std::function<void(QPoint)> &move, TFigures &figures) {
  // The hook arrives asynchronously.
  for (int attempt = 0; reports.Count == 0 && attempt < 100; ++attempt) {
    move(HoverPoint(attempt % 2));
    (void)waiter.Wait([&] { return reports.Count > 0; }, 100);
  }
  if (reports.Count == 0)
    return false;
  (void)waiter.Wait([] { return false; }, 200); // let the warm-up reports drain
  for (int hover = 2; hover < Hovers + 2; ++hover) {
    const int before = reports.Count;
    const qint64 movedAt = clock.nsecsElapsed();
    move(HoverPoint(hover));
    if (waiter.Wait([&] { return reports.Count > before; }, 5000))
      figures.Latencies.push_back((reports.LastAt - movedAt) / 1e6);
    else
      ++figures.Lost;
  }
  return true;
}

QString PageUrl() {
  return QStringLiteral("data:text/html,") + QString::fromUtf8(QUrl::toPercentEncoding(PageHtml));
}

bool MeasureQuillmere(TWaiter &waiter, const QElapsedTimer &clock, TFigures &figures) {
  TBrowserControl control;
  control.resize(1000, 700);
  int loads = 0;
  TReports reports;
  QObject::connect(&control, &TBrowserControl::OnLoadEnd, &control, [&] {
    ++loads;
    waiter.Wake();
  });
  QObject::connect(&control, &TBrowserControl::OnProcessMessageReceived, &control,
                   [&](IBrowser *, TProcessId, IProcessMessage *) {
                     reports.LastAt = clock.nsecsElapsed();
                     ++reports.Count;
                     waiter.Wake();
                   });
  control.Load(PageUrl());
  control.show();
  if (!QTest::qWaitForWindowExposed(&control) || !waiter.Wait([&] { return loads > 0; }, 30000))
    return false;
  control.Browser()->SendProcessMessage(PID_RENDERER,
                                        TProcessMessage::New(QStringLiteral("visitdom")));
  // Moves go through the window, as the windowing system's own events do.
  QWidget *input = control.focusProxy()->focusProxy();
  QWindow *window = control.windowHandle();
  return MeasureHovers(
      waiter, clock, reports,
      [&](QPoint point) { QTest::mouseMove(window, input->mapTo(input->window(), point)); },
      figures);
}

// The address of the page target of a browser whose DevTools listen on port.
QUrl PageTarget(TWaiter &waiter, const QString &port) {
  QNetworkAccessManager network;
  network.setProxy(QNetworkProxy::NoProxy);
  std::unique_ptr<QNetworkReply> reply(network.get(
      QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port)))));
  QObject::connect(reply.get(), &QNetworkReply::finished, [&] { waiter.Wake(); });
  (void)waiter.Wait([&] { return reply->isFinished(); }, 30000);
  for (const QJsonValue &target : QJsonDocument::fromJson(reply->readAll()).array())
    if (target[QStringLiteral("type")] == QStringLiteral("page"))
      return QUrl(target[QStringLiteral("webSocketDebuggerUrl")].toString());
  return {};
}

// What the program's render side does on a hover, as a listener of the page itself.
const char *ChromiumListener = R"(addEventListener("DOMContentLoaded", () => {
  document.body.addEventListener("mouseover", (event) => {
    const parts = [];
    for (let node = event.target; node; node = node.parentNode)
      parts.push("<" + node.nodeName + ">");
    report(parts.reverse().join(""));
  }, true);
});)";

bool MeasureChromium(TWaiter &waiter, const QElapsedTimer &clock, TFigures &figures) {
  QTemporaryDir profile;
  if (!ChromiumInstalled() || !profile.isValid())
    return false;
  QProcess process;
  QByteArray output;
  QObject::connect(&process, &QProcess::readyReadStandardError, [&] {
    output += process.readAllStandardError();
    waiter.Wake();
  });
  StartChromium(process, profile,
                {"--remote-debugging-port=0", "--window-size=1000,700", "about:blank"});
  const QRegularExpression listening(QStringLiteral("ws://127\\.0\\.0\\.1:(\\d+)/"));
  QString port;
  (void)waiter.Wait(
      [&] {
        port = listening.match(QString::fromUtf8(output)).captured(1);
        return !port.isEmpty();
      },
      30000);
  const QUrl target = port.isEmpty() ? QUrl() : PageTarget(waiter, port);
  bool measured = false;
  if (target.isValid()) {
    TDevToolsConnection socket(target, nullptr);
    TCommandChannel *channel = socket.Channel();
    TReports reports;
    bool loaded = false;
    QObject::connect(channel, &TCommandChannel::EventReceived, [&](const QJsonObject &event) {
      const QString method = event[QStringLiteral("method")].toString();
      if (method == QStringLiteral("Runtime.bindingCalled")) {
        reports.LastAt = clock.nsecsElapsed();
        ++reports.Count;
      } else if (method == QStringLiteral("Page.loadEventFired")) {
        loaded = true;
      }
      waiter.Wake();
    });
    bool opened = false;
    QObject::connect(&socket, &TDevToolsConnection::Opened, [&] { opened = true; });
    (void)waiter.Wait([&] { return opened; }, 30000);
    // Binding calls and loads come as events of their domains.
    channel->Send(QStringLiteral("Runtime.enable"), {});
    channel->Send(QStringLiteral("Page.enable"), {});
    channel->Send(QStringLiteral("Runtime.addBinding"), {{"name", "report"}});
    bool listening = false;
    channel->Send(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"),
                  {{"source", ChromiumListener}}, {}, [&](const QJsonObject &) {
                    listening = true;
                    waiter.Wake();
                  });
    // The listener must be in place before the page's document is created.
    (void)waiter.Wait([&] { return listening; }, 30000);
    channel->Send(QStringLiteral("Page.navigate"), {{"url", PageUrl()}});
    measured = waiter.Wait([&] { return loaded; }, 30000) &&
               MeasureHovers(
                   waiter, clock, reports,
                   [&](QPoint point) {
                     channel->Send(QStringLiteral("Input.dispatchMouseEvent"),
                                   {{"type", "mouseMoved"}, {"x", point.x()}, {"y", point.y()}});
                   },
                   figures);
  }
  process.kill();
  process.waitForFinished();
  return measured;
}

void Print(const char *browser, const TFigures &figures) {
  std::printf("%s: %zu of %d hover reports received, %d lost\n", browser, figures.Latencies.size(),
              Hovers, figures.Lost);
  if (!figures.Latencies.empty())
    std::printf("%s: latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", browser,
                Percentile(figures.Latencies, 0.5), Percentile(figures.Latencies, 0.99),
                Percentile(figures.Latencies, 1.0));
}

} // namespace

int main(int argc, char *argv[]) {
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  QElapsedTimer clock;
  clock.start();
  TWaiter waiter;
  TFigures ours;
  if (!MeasureQuillmere(waiter, clock, ours)) {
    std::fputs("Quillmere: the page did not load or no hover report arrived\n", stderr);
    return 1;
  }
  Print("Quillmere", ours);
  TFigures chromium;
  if (!MeasureChromium(waiter, clock, chromium)) {
    std::fputs("Chromium: not found, or no hover report arrived\n", stderr);
    return ours.Lost == 0 ? 0 : 1;
  }
  Print("Chromium", chromium);
  if (!ours.Latencies.empty() && !chromium.Latencies.empty())
    std::printf("Quillmere / Chromium: p50 %.2f, p99 %.2f\n",
                Percentile(ours.Latencies, 0.5) / Percentile(chromium.Latencies, 0.5),
                Percentile(ours.Latencies, 0.99) / Percentile(chromium.Latencies, 0.99));
  return ours.Lost == 0 ? 0 : 1;
}
