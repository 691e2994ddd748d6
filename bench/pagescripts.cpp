// SPDX-License-Identifier: MIT
// The work of pages under this program's page scripts against the same pages without them, side
// by side in one run, and in Debian's Chromium: the removal of 100,000 divs, 1,000 frames without
// src added and removed, and React 18 rendering, replacing and clearing a table of 10,000 rows.
// Each page times its own work and sends the figures to the server that serves it.

#include "chromium.h"

#include "platform/browser/webpage.h"
#include "startup/runtimestartup.h"
#include "tests/support/httpserver.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 3;
// Far above a page's slowest run here (under 20 s), so that a stuck run ends the run soon.
constexpr int TimeoutMs = 60000;

const QStringList Pages = {"domremoval", "emptyframes", "reacttable"};

// Figures by name, one per run.
using TFigures = QMap<QString, std::vector<double>>;

bool Serve(TestHttpServer &server, const QByteArray &path, const QString &file,
           const QByteArray &contentType) {
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "Cannot read %s\n", qPrintable(file));
    return false;
  }
  TestHttpServer::Response response;
  response.contentType = contentType;
  response.body = source.readAll();
  server.Route(path, response);
  return true;
}

// Waits for the page's figures, past its other requests, and adds them to figures. Each run's
// figures go to the error stream at once, so that a slow run shows where it is.
bool Collect(QSignalSpy &requests, const char *where, TFigures &figures) {
  for (;;) {
    while (!requests.isEmpty()) {
      const QByteArray target = requests.takeFirst().first().toByteArray();
      if (!target.startsWith("/result?"))
        continue;
      const QByteArray query = target.mid(target.indexOf('?') + 1);
      std::fprintf(stderr, "  %-8s %s\n", where, query.constData());
      for (const auto &[name, value] : QUrlQuery(QString::fromUtf8(query)).queryItems())
        figures[name].push_back(value.toDouble());
      return true;
    }
    if (!requests.wait(TimeoutMs)) {
      std::fprintf(stderr, "  %-8s no figures within %d s\n", where, TimeoutMs / 1000);
      return false;
    }
  }
}

// In a shown view of this runtime: the program's page, or a bare page of another profile, which
// the program's scripts do not reach.
bool MeasureHere(QWebEngineProfile *bare, const QString &url, TestHttpServer &server,
                 TFigures &figures) {
  QWebEngineView view;
  view.resize(1000, 700);
  QWebEnginePage *page = bare ? new QWebEnginePage(bare, &view) : new TWebPage(&view);
  view.setPage(page);
  view.show();
  if (!QTest::qWaitForWindowExposed(&view))
    return false;
  QSignalSpy requests(&server, &TestHttpServer::RequestReceived);
  page->load(QUrl(url));
  return Collect(requests, bare ? "without" : "with", figures);
}

bool MeasureChromium(const QString &url, TestHttpServer &server, TFigures &figures) {
  QTemporaryDir profile;
  QProcess process;
  QSignalSpy requests(&server, &TestHttpServer::RequestReceived);
  StartChromium(process, profile, {"--window-size=1000,700", url});
  const bool measured = Collect(requests, "Chromium", figures);
  process.kill();
  process.waitForFinished();
  return measured;
}

double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
  // Names of pages as arguments measure only those; the runtime adds arguments of its own.
  QStringList chosen;
  for (int argument = 1; argument < argc; ++argument)
    chosen << QString::fromLocal8Bit(argv[argument]);
  if (!StartRuntime(argc, argv))
    return 0;
  QApplication app(argc, argv);
  for (const QString &page : chosen)
    if (!Pages.contains(page)) {
      std::fprintf(stderr, "Unknown page %s; the pages are %s\n", qPrintable(page),
                   qPrintable(Pages.join(", ")));
      return 1;
    }
  // Off the record, as the program's own profile.
  QWebEngineProfile bareProfile;
  const QString pages = QStringLiteral(BENCH_SOURCE_DIR "/pagescripts/");
  const QString react = QStringLiteral(BENCH_SOURCE_DIR "/node_modules/");
  TestHttpServer server;
  bool served = Serve(server, "/report.js", pages + "report.js", "text/javascript");
  for (const QString &page : Pages)
    served =
        served && Serve(server, "/" + page.toUtf8() + ".html", pages + page + ".html", "text/html");
  served = served &&
           Serve(server, "/react/react.production.min.js",
                 react + "react/umd/react.production.min.js", "text/javascript") &&
           Serve(server, "/react/react-dom.production.min.js",
                 react + "react-dom/umd/react-dom.production.min.js", "text/javascript");
  if (!served) {
    std::fputs("Run scripts/bench.sh once: it installs React into bench/node_modules\n", stderr);
    return 1;
  }
  const bool chromium = ChromiumInstalled();
  if (!chromium)
    std::fputs("Chromium: not found; its column stays empty\n", stderr);
  std::printf("%-24s %12s %12s %10s %12s\n", "figure (ms, median of 3)", "with scripts", "without",
              "ratio", "Chromium");
  bool complete = true;
  for (const QString &page : chosen.isEmpty() ? Pages : chosen) {
    std::fprintf(stderr, "%s\n", qPrintable(page));
    const QString url = server.Url(QStringLiteral("/") + page + QStringLiteral(".html"));
    TFigures with;
    TFigures without;
    TFigures chromiumFigures;
    // Alternated, so that both see the same state of the machine.
    for (int run = 0; run < Runs; ++run) {
      const bool withFirst = run % 2 == 0;
      complete = MeasureHere(withFirst ? nullptr : &bareProfile, url, server,
                             withFirst ? with : without) &&
                 complete;
      complete = MeasureHere(withFirst ? &bareProfile : nullptr, url, server,
                             withFirst ? without : with) &&
                 complete;
      if (chromium)
        complete = MeasureChromium(url, server, chromiumFigures) && complete;
    }
    for (auto figure = with.cbegin(); figure != with.cend(); ++figure) {
      const double ours = Median(figure.value());
      const double bare = Median(without.value(figure.key()));
      std::printf("%-24s %12.1f %12.1f %10.3f %12.1f\n", qPrintable(page + "/" + figure.key()),
                  ours, bare, bare > 0 ? ours / bare : 0.0,
                  Median(chromiumFigures.value(figure.key())));
    }
    std::fflush(stdout);
  }
  if (!complete)
    std::fputs("Some runs sent no figures within the time limit\n", stderr);
  return complete ? 0 : 1;
}
