// Measures the local scheme against Chromium's file:// on the same work. Prints one line per
// figure. Run from the build directory: xvfb-run -a ./bench/bench_localscheme [entries...]
#include "platform/runtime.h"
#include "startup/runtimestartup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>

#include <cstdio>
#include <map>

namespace {

constexpr int Timeout = 120000;

// Resident memory in MiB of a process and all its descendants.
double TreeRssMiB(qint64 root) {
  std::multimap<qint64, qint64> children;
  std::map<qint64, qint64> rssPages;
  for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool isPid = false;
    const qint64 pid = entry.toLongLong(&isPid);
    QFile stat("/proc/" + entry + "/stat");
    if (!isPid || !stat.open(QIODevice::ReadOnly))
      continue;
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    if (fields.size() > 22) {
      children.insert({fields[1].toLongLong(), pid});
      rssPages[pid] = fields[21].toLongLong();
    }
  }
  double pages = 0;
  QList<qint64> pending = {root};
  while (!pending.isEmpty()) {
    const qint64 pid = pending.takeLast();
    pages += rssPages[pid];
    for (auto [it, end] = children.equal_range(pid); it != end; ++it)
      pending << it->second;
  }
  return pages * 4096 / (1024 * 1024);
}

int OpenDescriptors() { return QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot).size(); }

// Waits in an event loop that never sleeps: a waiting loop that sleeps between rounds would slow
// down every request the window's thread takes part in, and so the figures.
QVariant Eval(QWebEnginePage &page, const QString &script) {
  QVariant result;
  QEventLoop loop;
  QTimer::singleShot(Timeout, &loop, &QEventLoop::quit);
  page.runJavaScript(script, [&](const QVariant &value) {
    result = value;
    loop.quit();
  });
  loop.exec();
  return result;
}

// The page polls the condition itself and reports through its title.
bool WaitFor(QWebEnginePage &page, const QString &condition) {
  static int round = 0;
  const QString ready = QStringLiteral("ready %1").arg(++round);
  QSignalSpy titles(&page, &QWebEnginePage::titleChanged);
  page.runJavaScript(QStringLiteral("(function poll() { if (%1) document.title = '%2';"
                                    " else setTimeout(poll, 5); })()")
                         .arg(condition, ready));
  while (page.title() != ready)
    if (!titles.wait(Timeout))
      return false;
  return true;
}

bool Load(QWebEnginePage &page, const QString &url) {
  QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
  page.load(QUrl(url));
  return finished.wait(Timeout);
}

QString MakeDirectory(const QString &base, int entries) {
  const QString path = base + QStringLiteral("/dir%1").arg(entries);
  QDir().mkpath(path);
  for (int i = 0; i < entries; ++i)
    QFile(path + QStringLiteral("/file-%1.txt").arg(i, 6, 10, QLatin1Char('0')))
        .open(QIODevice::WriteOnly);
  return path;
}

void ListingFigures(QWebEnginePage &page, const QString &base, int entries) {
  const QString path = MakeDirectory(base, entries);
  QElapsedTimer timer;
  timer.start();
  Load(page, "local://c" + path + '/');
  WaitFor(page,
          QStringLiteral("document.querySelectorAll('#table tr').length == %1").arg(entries + 2));
  std::printf("listing %d entries: local:// %.2f s, memory %.0f MiB\n", entries,
              timer.elapsed() / 1000.0, TreeRssMiB(QCoreApplication::applicationPid()));

  const QString chromium = QStandardPaths::findExecutable("chromium");
  if (chromium.isEmpty())
    return;
  QTemporaryDir profile;
  QProcess process;
  timer.restart();
  process.start(chromium,
                {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profile.path(),
                 "--dump-dom", "file://" + path + '/'});
  process.waitForStarted();
  double peak = 0;
  while (!process.waitForFinished(100))
    peak = std::max(peak, TreeRssMiB(process.processId()));
  const int rows = process.readAllStandardOutput().count("<tr");
  std::printf("listing %d entries: Chromium file:// %.2f s (%d rows, start-up included), peak "
              "memory %.0f MiB\n",
              entries, timer.elapsed() / 1000.0, rows, peak);
}

void ThroughputFigure(QWebEnginePage &page, const QString &base) {
  const QString path = base + "/big.bin";
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  const QByteArray block(1 << 20, 'x');
  for (int i = 0; i < 256; ++i)
    file.write(block);
  file.close();
  Load(page, "local://c" + base + '/');
  const double before = TreeRssMiB(QCoreApplication::applicationPid());
  QElapsedTimer timer;
  timer.start();
  Eval(page, "window.size = -1; var x = new XMLHttpRequest(); x.open('GET', 'big.bin');"
             "x.responseType = 'arraybuffer';"
             "x.onload = function () { window.size = x.response.byteLength; }; x.send();");
  WaitFor(page, "window.size >= 0");
  const double seconds = timer.elapsed() / 1000.0;
  std::printf("256 MiB by XHR: %.0f MiB/s (%lld bytes), memory %.0f -> %.0f MiB\n", 256 / seconds,
              Eval(page, "window.size").toLongLong(), before,
              TreeRssMiB(QCoreApplication::applicationPid()));
  QFile::remove(path);
}

void ManyFilesFigure(QWebEnginePage &page, const QString &base) {
  const QString path = base + "/many";
  QDir().mkpath(path);
  for (int i = 0; i < 1000; ++i) {
    QFile file(path + QStringLiteral("/%1.txt").arg(i));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::number(i));
  }
  Load(page, "local://c" + path + '/');
  const int descriptors = OpenDescriptors();
  QElapsedTimer timer;
  timer.start();
  Eval(page, "window.intact = 0; window.answered = 0;"
             "for (let i = 0; i < 1000; ++i) { const x = new XMLHttpRequest();"
             "  x.open('GET', i + '.txt');"
             "  x.onloadend = function () { ++answered; if (x.responseText == String(i)) "
             "++intact; }; x.send(); }");
  WaitFor(page, "window.answered == 1000");
  const double seconds = timer.elapsed() / 1000.0;
  QElapsedTimer closing;
  closing.start();
  while (OpenDescriptors() > descriptors && closing.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  const bool closed = OpenDescriptors() <= descriptors;
  std::printf("1000 files at once: %d intact in %.2f s; descriptors %d before, %d after (%s)\n",
              Eval(page, "window.intact").toInt(), seconds, descriptors, OpenDescriptors(),
              closed ? "back to start" : "NOT back to start");
}

} // namespace

int main(int argc, char *argv[]) {
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  RegisterLocalSchemeHandler();
  QList<int> sizes;
  for (const QString &argument : app.arguments().mid(1))
    if (argument.toInt() > 0)
      sizes << argument.toInt();
  if (sizes.isEmpty())
    sizes = {10000, 100000};
  QTemporaryDir base;
  {
    QWebEnginePage page(Runtime::Profile());
    ManyFilesFigure(page, base.path());
    ThroughputFigure(page, base.path());
    for (const int entries : sizes)
      ListingFigures(page, base.path(), entries);
  }
  return 0;
}
