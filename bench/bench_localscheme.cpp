// SPDX-License-Identifier: MIT
// Measures the local scheme against Debian's Chromium showing the same work through file://, side
// by side in one run, and prints each figure with its ratio ours / Chromium. Run from the build
// directory: xvfb-run -a ./bench/bench_localscheme [entries...]
#include "chromium.h"
#include "processmemory.h"

#include "localscheme/listing.h"
#include "platform/runtime/runtime.h"
#include "startup/runtimestartup.h"
#include "tests/support/httpserver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int Timeout = 120000;
// Chromium needs minutes for 100,000 entries; a run that takes longer is reported as such.
constexpr int ChromiumListingTimeout = 900000;
constexpr qint64 HugeFileSize = qint64(4) << 30;

double Ratio(double ours, double theirs) { return theirs > 0 ? ours / theirs : 0; }

// This process's open descriptors and what each refers to.
QMap<QString, QString> OpenDescriptors() {
  QMap<QString, QString> targets;
  const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
  for (const QString &fd : QDir("/proc/self/fd").entryList(all)) {
    char target[4096];
    const ssize_t length = readlink(qPrintable("/proc/self/fd/" + fd), target, sizeof target);
    targets.insert(fd, QString::fromLocal8Bit(target, std::max<ssize_t>(length, 0)));
  }
  return targets;
}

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

double Elapsed(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e9; }

// Both sides are timed from the request for the page until it holds every row, each counted in
// its own way: ours by polling the live page, Chromium's by its dump of the loaded page minus the
// same dump of an empty directory (its start-up and shut-down of a page).
void ListingFigures(QWebEngineView &view, const QString &base, int entries,
                    const TChromiumRun &chromiumEmpty) {
  QWebEnginePage &page = *view.page();
  const QString path = MakeDirectory(base, entries);

  QElapsedTimer timer;
  timer.start();
  QByteArray body;
  WriteListing(body, path, QFile::encodeName(path));
  std::printf("listing %d entries: page assembly %.3f s, %.1f MiB\n", entries, Elapsed(timer),
              body.size() / 1048576.0);
  body.clear();
  body.squeeze();

  timer.restart();
  Load(page, "local://c" + path + '/');
  const bool complete = WaitFor(
      page, QStringLiteral("document.querySelectorAll('#table tr').length == %1").arg(entries + 2));
  const double ours = Elapsed(timer);
  const TTreePss oursMemory = TreePss(QCoreApplication::applicationPid());
  const QStringList phases =
      Eval(page, "var t = performance.getEntriesByType('navigation')[0];"
                 "[t.responseStart, t.responseEnd, t.domContentLoadedEventEnd, t.loadEventEnd]"
                 ".map(function (v) { return (v / 1000).toFixed(2); }).join(' ')")
          .toString()
          .split(' ');
  std::printf("listing %d entries: local:// %.2f s%s (response from %s s to %s s, parsed by %s s,"
              " loaded %s s), memory %s\n",
              entries, ours, complete ? "" : " INCOMPLETE", qPrintable(phases.value(0)),
              qPrintable(phases.value(1)), qPrintable(phases.value(2)), qPrintable(phases.value(3)),
              qPrintable(oursMemory.Text()));
  Load(page, "about:blank");

  if (!ChromiumInstalled())
    return;
  const TChromiumRun chromium = ChromiumDumpDom("file://" + path + '/', ChromiumListingTimeout);
  if (!chromium.answered) {
    std::printf("listing %d entries: Chromium file:// gave no page within %d s: time ratio below "
                "%.3f\n",
                entries, ChromiumListingTimeout / 1000,
                Ratio(ours, ChromiumListingTimeout / 1000.0));
    return;
  }
  const double theirs = chromium.seconds - chromiumEmpty.seconds;
  std::printf("listing %d entries: Chromium file:// %.2f s (%.2f s to its dump, less %.2f s for an "
              "empty directory; %lld rows), memory at the dump %s\n",
              entries, theirs, chromium.seconds, chromiumEmpty.seconds,
              chromium.result.count("<tr") - 1LL, qPrintable(chromium.memory.Text()));
  std::printf("listing %d entries: ratio ours / Chromium: time %.3f, memory %.2f\n", entries,
              Ratio(ours, theirs), Ratio(oursMemory.totalMiB, chromium.memory.totalMiB));
}

// Downloads url into directory through the page's profile; answers the bytes received, or -1.
qint64 Download(QWebEnginePage &page, const QUrl &url, const QString &directory) {
  QWebEngineDownloadRequest *download = nullptr;
  QObject context;
  QObject::connect(page.profile(), &QWebEngineProfile::downloadRequested, &context,
                   [&](QWebEngineDownloadRequest *request) {
                     request->setDownloadDirectory(directory);
                     request->setDownloadFileName(QStringLiteral("downloaded"));
                     request->accept();
                     download = request;
                   });
  QElapsedTimer timer;
  timer.start();
  page.download(url);
  while (!(download && download->isFinished()) && timer.elapsed() < Timeout)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return download && download->state() == QWebEngineDownloadRequest::DownloadCompleted
             ? download->receivedBytes()
             : -1;
}

// A local page reads no other local file by script, so ours reads the file by download, timed
// from the request until the download has finished; Chromium's page times its XHR itself.
void ThroughputFigure(QWebEnginePage &page, const QString &base) {
  const QString path = base + "/big.bin";
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  const QByteArray block(1 << 20, 'x');
  for (int i = 0; i < 256; ++i)
    file.write(block);
  file.close();
  QFile::copy(QStringLiteral(BENCH_SOURCE_DIR "/xhrpage.html"), base + "/xhrpage.html");

  const QString target = base + "/throughput";
  QDir().mkpath(target);
  QElapsedTimer timer;
  timer.start();
  const qint64 received = Download(page, QUrl("local://c" + path), target);
  const double oursRate = 256 / Elapsed(timer);
  std::printf("256 MiB: local:// by download %.0f MiB/s (%lld bytes)\n", oursRate, received);
  QDir(target).removeRecursively();

  if (ChromiumInstalled()) {
    TestHttpServer server;
    const TChromiumRun chromium = ChromiumUntilRequest(
        "file://" + base + "/xhrpage.html#" + server.Url("/result"), server, Timeout);
    const QStringList theirs =
        QUrl::fromPercentEncoding(chromium.result.mid(chromium.result.indexOf('?') + 1)).split(' ');
    const double theirRate = 256 / (theirs.value(1).toDouble() / 1000);
    std::printf("256 MiB: Chromium file:// by XHR %.0f MiB/s (%s bytes)%s\n", theirRate,
                qPrintable(theirs.value(0)), chromium.answered ? "" : " NO ANSWER");
    std::printf("256 MiB: ratio ours / Chromium: throughput %.2f\n", Ratio(oursRate, theirRate));
  }
  QFile::remove(path);
}

// A silent WAV file of dataSize bytes of samples (sparse: it costs no disk), 16-bit stereo at
// 192 kHz: 5 s of it are 3.75 MiB, more than the runtime buffers when it loads the metadata, so
// that a seek 5 s after the start needs a range request of its own, as one near the end does.
void WriteSparseWav(const QString &path, quint32 dataSize) {
  constexpr quint32 SampleRate = 192000;
  constexpr quint16 Channels = 2;
  constexpr quint16 BytesPerSample = 2;
  QByteArray header("RIFF");
  const auto add = [&header](quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      header += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  add(36 + dataSize, 4);
  header += "WAVEfmt ";
  add(16, 4);
  add(1, 2); // PCM
  add(Channels, 2);
  add(SampleRate, 4);
  add(SampleRate * Channels * BytesPerSample, 4);
  add(Channels * BytesPerSample, 2);
  add(8 * BytesPerSample, 2);
  header += "data";
  add(dataSize, 4);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(header);
  file.resize(header.size() + qint64(dataSize));
}

// Seeks of a media element in WAV files of two sizes, so that a cost that grows with the offset
// or the size shows: each seek is timed by the page from setting currentTime until "seeked", on a
// fresh address of the file each time so that no seek is answered from the media cache.
void SeekFigures(QWebEnginePage &page, const QString &base) {
  QFile seekPage(base + "/seek.html");
  seekPage.open(QIODevice::WriteOnly);
  seekPage.write(R"html(<!DOCTYPE html><audio id="player" preload="metadata"></audio><script>
    function once(name) {
      return new Promise(function (resolve) {
        player.addEventListener(name, resolve, { once: true });
      });
    }
    // Seconds from the start when positive, from the end when negative.
    async function measure(name, target, round) {
      var loaded = once('loadedmetadata');
      player.src = name + '?' + round + '_' + target;
      await loaded;
      var seeked = once('seeked');
      var started = performance.now();
      player.currentTime = target >= 0 ? target : player.duration + target;
      await seeked;
      return performance.now() - started;
    }
    function median(values) {
      values.sort(function (a, b) { return a - b; });
      return (values[9] + values[10]) / 2;
    }
    async function run(name) {
      window.seekResult = undefined;
      var nearEnd = [], nearStart = [];
      for (var round = 0; round < 20; ++round) {
        nearEnd.push(await measure(name, -5, round));
        nearStart.push(await measure(name, 5, round));
      }
      window.seekResult = median(nearEnd) + ' ' + median(nearStart);
    }
  </script>)html");
  seekPage.close();
  Load(page, "local://c" + base + "/seek.html");

  // Whole blocks of 4 bytes, the largest just under 4 GiB, the smallest 64 MiB.
  for (const quint32 dataSize : {(0xFFFFFFFFu - (1u << 20)) & ~3u, (64u << 20) - 44}) {
    const QString name = QStringLiteral("seek%1.wav").arg(dataSize);
    WriteSparseWav(base + '/' + name, dataSize);
    Eval(page, QStringLiteral("run('%1')").arg(name));
    const bool done = WaitFor(page, "window.seekResult");
    const QStringList result = Eval(page, "seekResult").toString().split(' ');
    const double nearEnd = result.value(0).toDouble();
    const double nearStart = result.value(1).toDouble();
    std::printf("seek in a %.2f GiB WAV (16-bit stereo, 192 kHz), median of 20: 5 s before the end "
                "%.1f ms, 5 s after the start %.1f ms, ratio end / start %.2f (target <= 2)%s\n",
                (44 + double(dataSize)) / (1 << 30), nearEnd, nearStart, Ratio(nearEnd, nearStart),
                done ? "" : " INCOMPLETE");
    QFile::remove(base + '/' + name);
  }
  Load(page, "about:blank");
}

// A 4 GiB file (sparse, so that it costs no disk to make) downloaded through local:// while a
// 10 ms timer on the window's thread records its largest gap.
void HugeFileFigure(QWebEnginePage &page, const QString &base) {
  const QString source = base + "/huge.bin";
  const QString target = base + "/downloads";
  if (QStorageInfo(base).bytesAvailable() < HugeFileSize * 2) {
    std::printf("4 GiB download: skipped, less than 8 GiB free in %s\n", qPrintable(base));
    return;
  }
  QFile file(source);
  file.open(QIODevice::WriteOnly);
  file.resize(HugeFileSize);
  file.close();
  QDir().mkpath(target);

  QWebEngineDownloadRequest *download = nullptr;
  QObject context;
  QObject::connect(page.profile(), &QWebEngineProfile::downloadRequested, &context,
                   [&](QWebEngineDownloadRequest *request) {
                     request->setDownloadDirectory(target);
                     request->setDownloadFileName(QStringLiteral("huge.bin"));
                     request->accept();
                     download = request;
                   });
  const double before = OwnRssMiB();
  double peak = before;
  qint64 largestGap = 0;
  QElapsedTimer sinceTick;
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, &context, [&] {
    largestGap = std::max(largestGap, sinceTick.restart());
    peak = std::max(peak, OwnRssMiB());
  });
  QElapsedTimer timer;
  timer.start();
  sinceTick.start();
  ticks.start(10);
  page.download(QUrl("local://c" + source));
  while (!(download && download->isFinished()) && timer.elapsed() < 10 * Timeout)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ticks.stop();
  const double seconds = Elapsed(timer);
  const qint64 received = download ? download->receivedBytes() : 0;
  std::printf("4 GiB download: %lld bytes (%s) in %.1f s, %.0f MiB/s; browser process memory "
              "%.0f -> peak %.0f MiB (growth %.0f MiB, target < 64); largest gap of a 10 ms timer "
              "on the window's thread %lld ms\n",
              received, received == HugeFileSize ? "complete" : "INCOMPLETE", seconds,
              received / 1048576.0 / seconds, before, peak, peak - before, largestGap);
  QFile::remove(source);
  QDir(target).removeRecursively();
}

// Each file is a script that reports its own number: scripts are a route a local page keeps.
void ManyFilesFigure(QWebEnginePage &page, const QString &base) {
  const QString path = base + "/many";
  QDir().mkpath(path);
  for (int i = 0; i < 1000; ++i) {
    QFile file(path + QStringLiteral("/%1.js").arg(i));
    file.open(QIODevice::WriteOnly);
    file.write("arrived(" + QByteArray::number(i) + ");");
  }
  Load(page, "local://c" + path + '/');
  const QMap<QString, QString> start = OpenDescriptors();
  // Twice: a descriptor the runtime opens once and keeps shows after the first round only, a leak
  // after every round.
  for (int round = 1; round <= 2; ++round) {
    QElapsedTimer timer;
    timer.start();
    // A fresh address each round: the page's memory cache would answer a repeat.
    Eval(page, QStringLiteral(
                   "window.intact = 0; window.answered = 0;"
                   "window.arrived = function (n) {"
                   "  if (String(n) === document.currentScript.dataset.n) ++intact; };"
                   "for (let i = 0; i < 1000; ++i) { const s = document.createElement('script');"
                   "  s.dataset.n = i; s.src = i + '.js?%1';"
                   "  s.onload = s.onerror = function () { ++answered; };"
                   "  document.head.appendChild(s); }")
                   .arg(round));
    WaitFor(page, "window.answered == 1000");
    const double seconds = Elapsed(timer);
    QElapsedTimer closing;
    closing.start();
    while (OpenDescriptors().size() > start.size() && closing.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QStringList added;
    const QMap<QString, QString> now = OpenDescriptors();
    for (auto it = now.begin(); it != now.end(); ++it)
      if (start.value(it.key()) != it.value())
        added << it.value();
    std::printf("1000 files at once, round %d: %d intact in %.2f s; descriptors %lld before, %lld "
                "after%s%s\n",
                round, Eval(page, "window.intact").toInt(), seconds, start.size(), now.size(),
                added.isEmpty() ? "" : ", new: ", qPrintable(added.join(", ")));
  }
  Load(page, "about:blank");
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
  // Each line as it is measured: a run cut short still shows what it had.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QTemporaryDir base;
  {
    // Shown as the program shows its pages, so that both sides lay out and paint what they load.
    QWebEngineView view(Runtime::Profile());
    view.resize(1280, 1000);
    view.show();
    std::printf("Ours: local:// in this program's runtime (Qt WebEngine), in a shown view; "
                "Chromium: Debian's chromium --headless on file://, a fresh profile per run.\n");
    TChromiumRun chromiumEmpty;
    if (ChromiumInstalled())
      chromiumEmpty = ChromiumDumpDom("file://" + base.path() + '/', Timeout);
    for (const int entries : sizes)
      ListingFigures(view, base.path(), entries, chromiumEmpty);
    ThroughputFigure(*view.page(), base.path());
    SeekFigures(*view.page(), base.path());
    HugeFileFigure(*view.page(), base.path());
    ManyFilesFigure(*view.page(), base.path());
  }
  return 0;
}
