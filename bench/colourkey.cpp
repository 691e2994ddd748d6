// SPDX-License-Identifier: MIT
// Frames a second of a page that scrolls and of one that animates, in the program's window, with
// blocks of the key colour (fuchsia, #ff00ff) and with the same blocks one step off it (#fe00ff):
// the page's work is the same, only the window's shape follows the key. Under openbox when it is
// installed, which reshapes its frame as the window's shape changes, as a desktop's window manager
// does. Then the cost of reading one 1280x1024 frame for the key alone.

#include "window/colourkey/colourkey.h"
#include "platform/browser/browsercontrol.h"
#include "tests/support/httpserver.h"
#include "tests/support/paintcount.h"
#include "tests/support/windowfixture.h"
#include "window/colourkey/keyregion.h"

#include "startup/runtimestartup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Rounds = 3;
constexpr int WarmUpMs = 1000;
constexpr int MeasureMs = 3000;

// Rows of text, scrolled by script on every frame, with a block of COLOUR every 600 pixels.
const QByteArray ScrollingPage = R"(<!doctype html><style>
  body { margin: 0; font: 16px sans-serif; }
  .row { height: 59px; border-bottom: 1px solid #ccc; }
  .row:nth-child(odd) { background: #eef; }
  .block { position: absolute; left: 300px; width: 400px; height: 150px; background: COLOUR; }
</style><body><script>
  for (let i = 0; i < 400; ++i) {
    const row = document.body.appendChild(document.createElement("div"));
    row.className = "row";
    row.textContent = "Row " + i + " " + "lorem ipsum dolor sit amet ".repeat(6);
  }
  for (let i = 0; i < 40; ++i) {
    const block = document.body.appendChild(document.createElement("div"));
    block.className = "block";
    block.style.top = i * 600 + 100 + "px";
  }
  const step = () => {
    scrollBy(0, 5);
    if (scrollY + innerHeight >= document.documentElement.scrollHeight)
      scrollTo(0, 0);
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
</script>)";

// Forty boxes sliding to and fro, and a large block of COLOUR sliding among them.
const QByteArray AnimatingPage = R"(<!doctype html><style>
  body { margin: 0; }
  div { position: absolute; width: 80px; height: 80px; background: #48c;
        animation: slide 2s linear infinite alternate; }
  #block { width: 300px; height: 200px; top: 300px; background: COLOUR; animation-duration: 3s; }
  @keyframes slide { to { transform: translateX(800px); } }
</style><div id=block></div><script>
  for (let i = 0; i < 40; ++i) {
    const box = document.body.appendChild(document.createElement("div"));
    box.style.top = (i % 10) * 90 + "px";
    box.style.left = Math.floor(i / 10) * 100 + "px";
    box.style.animationDelay = -i * 0.1 + "s";
  }
</script>)";

const QByteArray Key = "#ff00ff";
const QByteArray OffKey = "#fe00ff";

// Waits in an event loop that never sleeps: the window's thread draws the frames it counts.
void Spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

struct TRate {
  double frames; // a second
  double shapes; // changes of the window's shape a second
};

// Loads path and counts its frames for MeasureMs; frames 0 when it did not load.
TRate Measure(WindowFixture &window, const TestHttpServer &server, const QString &path) {
  if (!window.Load(server.Url(path)))
    return {0, 0};
  Spin(WarmUpMs);
  // The widget that shows the page's frames, as the page's load left it.
  TPaintCount frames(window->crm->focusProxy()->focusProxy());
  int shapes = 0;
  QObject::connect(window->ColourKey(), &TColourKey::ShapeChanged, &frames,
                   [&shapes] { ++shapes; });
  QElapsedTimer clock;
  clock.start();
  Spin(MeasureMs);
  const double seconds = clock.elapsed() / 1000.0;
  return {frames.Count() / seconds, shapes / seconds};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Milliseconds to read a whole frame for the key and make the window's shape of it, as the
// window does after a repaint of all of it; median of 50.
double CheckCost(const QImage &frame) {
  std::vector<double> times;
  for (int i = 0; i < 50; ++i) {
    QElapsedTimer clock;
    clock.start();
    TKeyRegion key;
    key.Reset(frame.size());
    key.Update(frame, frame.rect());
    const std::vector<QRect> rects = key.Rects();
    QRegion seeThrough;
    seeThrough.setRects(rects.data(), int(rects.size()));
    const QRegion keep = QRegion(frame.rect()) - seeThrough;
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  return Median(times);
}

} // namespace

int main(int argc, char *argv[]) {
  // The service's login page, which the window opens first, is not looked up on the network.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          "--host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  TestHttpServer server;
  const struct {
    const char *name;
    QByteArray page;
  } pages[] = {{"scrolling", ScrollingPage}, {"animating", AnimatingPage}};
  for (const auto &page : pages)
    for (const QByteArray &colour : {Key, OffKey}) {
      QByteArray body = page.page;
      server.Route("/" + QByteArray(page.name) + colour.mid(1),
                   TestHttpServer::Response{200, "text/html", body.replace("COLOUR", colour), {}});
    }

  // openbox's own settings and caches, if it writes any, go with the run.
  QTemporaryDir windowManagerHome;
  QProcess windowManager;
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (!openbox.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
      environment.insert(QString::fromLatin1(folder), windowManagerHome.path());
    windowManager.setProcessEnvironment(environment);
    windowManager.start(openbox, {QStringLiteral("--sm-disable")});
    // Time to take the display, before the window is made.
    Spin(WarmUpMs);
  }
  WindowFixture window;
  if (!window.Open()) {
    std::fputs("The window did not open\n", stderr);
    return 1;
  }
  if (!window->ColourKey()->IsOn()) {
    std::fputs("The colour key is off: run this on an X11 display\n", stderr);
    return 1;
  }
  // Maximised, as the program shows it; without a window manager, of the screen's size.
  const bool managed = window->frameGeometry().top() < window->geometry().top();
  if (!managed)
    window->setGeometry(window->screen()->availableGeometry());
  Spin(WarmUpMs);
  std::printf("window %dx%d, %s\n", window->width(), window->height(),
              managed ? "under openbox" : "without a window manager");

  bool loaded = true;
  TColourKey *key = window->ColourKey();
  for (const auto &page : pages) {
    std::vector<double> before, without, with, shapes;
    // Alternated, so that a slower phase of the machine weighs on each.
    for (int round = 0; round < Rounds; ++round) {
      const TRate off = Measure(window, server, "/" + QString(page.name) + OffKey.mid(1));
      // The key hears the window's repaints through an application event filter: without it,
      // the window works as it did before there was a key. The page before left no shape.
      qApp->removeEventFilter(key);
      const TRate none = Measure(window, server, "/" + QString(page.name) + OffKey.mid(1));
      qApp->installEventFilter(key);
      const TRate on = Measure(window, server, "/" + QString(page.name) + Key.mid(1));
      loaded = loaded && none.frames > 0 && off.frames > 0 && on.frames > 0;
      before.push_back(none.frames);
      without.push_back(off.frames);
      with.push_back(on.frames);
      shapes.push_back(on.shapes);
    }
    const double rateBefore = Median(before), rateWithout = Median(without),
                 rateWith = Median(with);
    std::printf("%s: frames/s %.1f without the key at work, %.1f with it and no key colour "
                "(%.2f of that), %.1f with blocks of the key colour (%.2f of the one before); "
                "%.1f shape changes/s with them\n",
                page.name, rateBefore, rateWithout, rateBefore > 0 ? rateWithout / rateBefore : 0,
                rateWith, rateWithout > 0 ? rateWith / rateWithout : 0, Median(shapes));
  }

  QImage frame(1280, 1024, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::white);
  const double plain = CheckCost(frame);
  {
    QPainter painter(&frame);
    for (int block = 0; block < 20; ++block)
      painter.fillRect(QRect((block % 5) * 250 + 20, (block / 5) * 250 + 20, 100, 100),
                       QColor(0xff, 0x00, 0xff));
  }
  const double blocks = CheckCost(frame);
  std::printf("reading a 1280x1024 frame for the key: %.3f ms without the key colour, %.3f ms "
              "with 20 blocks of it\n",
              plain, blocks);
  window.Close();
  windowManager.terminate();
  windowManager.waitForFinished();
  return loaded ? 0 : 1;
}
