// SPDX-License-Identifier: MIT
#include "tests/renderer/browserfixture.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const QString Greeting = QStringLiteral("Hello from Quarrow");

// The page's frames without src, each inserted another way.
const QStringList Frames = {"markup", "script", "nested", "innerHTML"};

// What the page's own blocked script in a document is reported with: the start of its text.
QString Deliberate(const QString &document) {
  return QStringLiteral("/* deliberate: %1 */").arg(document);
}

// The page's one script, allowed by its policy as a script of its own origin. It checks app in
// each frame without src within the script that inserts the frame, then watches every document
// for violations (a listener, and an observer that also sees the document's earlier reports),
// and last lets each document insert an inline script that the policy blocks: once the page has
// seen that one's violation in every document, it has seen every earlier one, and its title
// tells what it saw.
const QByteArray PageScript = R"(
  "use strict";
  const documents = { page: document };
  const apps = {};
  function Checked(name, frame) {
    const w = frame.contentWindow;
    apps[name] = w.app ? w.app.hello() : "no app";
    documents[name] = frame.contentDocument;
    return frame;
  }
  Checked("markup", document.getElementById("markup"));
  const outer = Checked("script", document.body.appendChild(document.createElement("iframe")));
  const outerDocument = outer.contentDocument;
  Checked("nested", outerDocument.body.appendChild(outerDocument.createElement("iframe")));
  const holder = document.body.appendChild(document.createElement("div"));
  holder.innerHTML = "<iframe></iframe>";
  Checked("innerHTML", holder.firstChild);

  const seen = { listener: [], observer: [] };
  const deliberate = (name) => "/* deliberate: " + name + " */";
  function Report() {
    const all = Object.keys(documents).map(deliberate);
    if (all.every((sample) => seen.listener.includes(sample) && seen.observer.includes(sample)))
      document.title = JSON.stringify({ apps, seen });
  }
  for (const [name, d] of Object.entries(documents)) {
    d.addEventListener("securitypolicyviolation", (event) => {
      seen.listener.push(event.sample);
      Report();
    });
    new d.defaultView.ReportingObserver((reports) => {
      seen.observer.push(...reports.map((report) => report.body.sample));
      Report();
    }, { types: ["csp-violation"], buffered: true }).observe();
  }
  for (const [name, d] of Object.entries(documents)) {
    const script = d.createElement("script");
    script.textContent = deliberate(name);
    d.body.appendChild(script);
  }
)";

const QByteArray PageHtml = "<!doctype html><html><head><title>pending</title></head><body>"
                            "<iframe id='markup'></iframe><script src='/page.js'></script>"
                            "</body></html>";

using THeaders = QList<QPair<QByteArray, QByteArray>>;

QStringList Sorted(QStringList list) {
  list.sort();
  return list;
}

} // namespace

class TestContentSecurityPolicy : public QObject {
  Q_OBJECT

private slots:
  void init() {
    F = std::make_unique<TBrowserFixture>();
    FServer = std::make_unique<TestHttpServer>();
    TestHttpServer::Response script;
    script.contentType = "text/javascript";
    script.body = PageScript;
    FServer->Route("/page.js", script);
    TestHttpServer::Response received;
    received.status = 204;
    FServer->Route("/csp-report", received);
  }

  void cleanup() {
    F.reset();
    FServer.reset();
  }

  void programCausesNoViolation_data() {
    QTest::addColumn<THeaders>("headers");
    // Whether the engine sends the policy's reports to the server. This engine is built without
    // the Reporting API's delivery: reports for report-to reach only the page's observers.
    QTest::addColumn<bool>("serverReports");
    const QByteArray policy = "script-src 'self' 'report-sample'";
    QTest::newRow("report-uri") << THeaders{{"Content-Security-Policy",
                                             policy + "; report-uri /csp-report"}}
                                << true;
    QTest::newRow("report-to, Reporting-Endpoints")
        << THeaders{{"Content-Security-Policy", policy + "; report-to csp"},
                    {"Reporting-Endpoints", "csp=\"http://127.0.0.1:PORT/csp-report\""}}
        << false;
    QTest::newRow("report-to, Report-To")
        << THeaders{{"Content-Security-Policy", policy + "; report-to csp"},
                    {"Report-To", "{\"group\":\"csp\",\"max_age\":600,\"endpoints\":"
                                  "[{\"url\":\"http://127.0.0.1:PORT/csp-report\"}]}"}}
        << false;
    QTest::newRow("securitypolicyviolation listener")
        << THeaders{{"Content-Security-Policy", policy}} << false;
  }

  void programCausesNoViolation() {
    QFETCH(THeaders, headers);
    QFETCH(bool, serverReports);
    TestHttpServer::Response page;
    page.body = PageHtml;
    for (auto &[name, value] : headers)
      page.headers.append({name, value.replace("PORT", QByteArray::number(FServer->Port()))});
    FServer->Route("/page", page);
    QVERIFY(F->Load(FServer->Url("/page")));
    QTRY_VERIFY_WITH_TIMEOUT(F->Title.startsWith(u'{'), 10000);
    const QJsonObject title = QJsonDocument::fromJson(F->Title.toUtf8()).object();
    QStringList deliberate{Deliberate(QStringLiteral("page"))};
    for (const QString &frame : Frames)
      deliberate.append(Deliberate(frame));
    deliberate.sort();
    for (const char *witness : {"listener", "observer"})
      QCOMPARE(Sorted(title["seen"][witness].toVariant().toStringList()), deliberate);
    if (serverReports) {
      QTRY_VERIFY_WITH_TIMEOUT(
          std::all_of(deliberate.begin(), deliberate.end(),
                      [this](const QString &sample) { return ServerSamples().contains(sample); }),
          10000);
    }
    QCOMPARE(Sorted(ServerSamples()), serverReports ? deliberate : QStringList());
    for (const QString &frame : Frames)
      QCOMPARE(title["apps"][frame].toString(), Greeting);
  }

private:
  // The script samples of the violation reports that the server has received.
  QStringList ServerSamples() const {
    QStringList samples;
    for (const TestHttpServer::Request &request : FServer->Requests()) {
      if (request.target != "/csp-report")
        continue;
      const QJsonDocument report = QJsonDocument::fromJson(request.body);
      samples.append(report["csp-report"]["script-sample"].toString());
    }
    return samples;
  }

  std::unique_ptr<TestHttpServer> FServer;
  std::unique_ptr<TBrowserFixture> F;
};

QUILLMERE_E2E_TEST_MAIN(TestContentSecurityPolicy)
#include "tst_contentsecuritypolicy.moc"
