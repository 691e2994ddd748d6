// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"
#include "tests/renderer/browserfixture.h"
#include "tests/renderer/hoverpage.h"
#include "tests/support/e2emain.h"
#include "tests/support/httpserver.h"

#include <QUrl>

#include <memory>

using namespace HoverPage;

namespace {

// The point in the loading of /next at which "visitdom" is sent. For the first two the server
// holds its answer back until Release; for the last the send comes from the load end signal.
enum class TSendMoment { BeforeAnswer, BeforeBody, AtLoadEnd };

// The title that shows app.hello() was called without arguments and returned.
const QString Greeting = QStringLiteral("Hello from Quarrow");

TestHttpServer::Response Page(const QByteArray &body) {
  TestHttpServer::Response response;
  response.body = body;
  return response;
}

// A page whose script, run as the page loads, sets the title.
QByteArray ScriptPage(const QByteArray &script) {
  // The script goes in as it is, so a caller can close the script element, add markup and open a
  // new one for the closing tag to match; some iframe rows do that. The title starts as "pending",
  // so a script that fails leaves it there and the compare fails too.
  return "<!doctype html><html><head><title>pending</title></head><body><script>" + script +
         "</script></body></html>";
}

// Script that defines WhenAppIsThere(w, then): runs then() once window w (if any) has app,
// looking every 10 ms for a second. The runtime reaches a window opened by script only in a task
// after the one that opens it.
const QByteArray WhenAppIsThere = "function WhenAppIsThere(w, then, tries = 100) {"
                                  "  if (w && !w.app && tries > 0)"
                                  "    return setTimeout(WhenAppIsThere, 10, w, then, tries - 1);"
                                  "  then();"
                                  "}";

// A page that shows in its title what a child frame posts to it.
QByteArray FramePage(const QByteArray &frame) {
  // The listener stands in the head, before the frame in the body, so it is in place by the time
  // the child posts.
  return "<!doctype html><html><head><title>pending</title><script>"
         "addEventListener('message', (event) => { document.title = event.data; });"
         "</script></head><body>" +
         frame + "</body></html>";
}

// Looks for the channel and its render end, forges messages on every channel within reach, and
// replaces the DOM prototypes that a hover report reads, before any other script of the page.
const QByteArray HostileScript = R"(
  "use strict";
  const reach = ["qt", "QWebChannel", "processMessages", "RenderProcess", "PID_BROWSER",
                 "TCustomRenderProcessHandler", "TRenderProcessHandlerBase", "ElementPath"]
                  .filter((name) => name in window);
  document.title = "reach:" + reach.join();
  const forged = JSON.stringify({ type: 6, object: "processMessages", method: "Receive",
                                  args: ["mouseover", ["forged"]], id: 1 });
  const broadcast = new BroadcastChannel("processMessages");
  const forge = () => {
    try { qt.webChannelTransport.send(forged); } catch (error) {}
    try { window.qt.webChannelTransport.send(forged); } catch (error) {}
    postMessage({ name: "mouseover", arguments: ["forged"] }, "*");
    postMessage(forged, "*");
    broadcast.postMessage(forged);
    const decoy = document.getElementById("decoy");
    if (decoy)
      decoy.dispatchEvent(new MouseEvent("mouseover", { bubbles: true, cancelable: true }));
  };
  forge();
  setInterval(forge, 20);
  Object.defineProperty(Node.prototype, "nodeName", { get: () => "FORGED" });
  Object.defineProperty(Node.prototype, "parentNode", { get: () => null });
  Object.defineProperty(Event.prototype, "target", { get: () => document.getElementById("decoy") });
  EventTarget.prototype.addEventListener = function () {};
)";

} // namespace

// Needed for the enum to travel through a QTest data column, which stores a QVariant.
Q_DECLARE_METATYPE(TSendMoment)

class TestRenderProcess : public QObject {
  Q_OBJECT

private slots:
  // A server and a control of its own for each row keep hooks, messages and request counts from
  // one row out of the next.
  void init() {
    F = std::make_unique<TBrowserFixture>();
    FServer = std::make_unique<TestHttpServer>();
    FServer->Route("/hover", Page(Html()));
    FServer->Route("/child", Page(ChildHtml()));
    FServer->Route("/hostile", Page(Html(HostileScript)));
    FServer->Route("/hello", Page(ScriptPage("document.title = app.hello();")));
    // A child of another origin may not touch its parent's title, so this page posts the greeting
    // and FramePage shows it.
    FServer->Route("/frame-child", Page(ScriptPage("parent.postMessage(app.hello(), '*');")));
  }

  // The control goes first, so its pages are gone before the server they load from.
  void cleanup() {
    F.reset();
    FServer.reset();
  }

  void appHelloInEveryPage_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("page");
    // The server of each test answers on a port of its own: "PORT" stands for it.
    QTest::newRow("http page") << "http://127.0.0.1:PORT/hello" << QByteArray();
    // Percent-encoding carries the blanks, quotes and angle brackets of the page through the URL
    // unharmed.
    QTest::newRow("data page") << "data:text/html," +
                                      QString::fromUtf8(QUrl::toPercentEncoding(
                                          ScriptPage("document.title = app.hello();")))
                               << QByteArray();
    // An empty url makes the test serve the page itself, under a path of its own.
    QTest::newRow("iframe of the same origin")
        << QString() << FramePage("<iframe src='/frame-child'></iframe>");
    // The name localhost reaches the same server as the numeric loopback address, yet the browser
    // takes it for another origin.
    QTest::newRow("iframe of another origin")
        << QString() << FramePage("<iframe src='http://localhost:PORT/frame-child'></iframe>");
    QTest::newRow("about:blank iframe")
        << QString()
        << ScriptPage(
               "</script><iframe src='about:blank' "
               "onload='document.title = this.contentWindow.app.hello();'></iframe><script>");
    // The closing script tag inside the attribute ends nothing, because FramePage puts this markup
    // in the body and not in a script.
    QTest::newRow("srcdoc iframe")
        << QString()
        << FramePage("<iframe srcdoc=\"<script>parent.postMessage(app.hello(), '*')</script>\">"
                     "</iframe>");
    // The parser has inserted the frame by the time the script after it runs, so app must already
    // be in the frame's empty document, with no wait.
    QTest::newRow("iframe without src") << QString()
                                        << ScriptPage("</script><iframe></iframe><script>"
                                                      "document.title = frames[0].app.hello();");
    QTest::newRow("iframe without src, inserted by script")
        << QString()
        << ScriptPage("const frame = document.createElement('iframe');"
                      "document.body.appendChild(frame);"
                      "document.title = frame.contentWindow.app.hello();");
    // The frame is looked at from a timer, so in a later task than the one that inserts it; the
    // row before looks in the same task.
    QTest::newRow("iframe without src, inserted as markup")
        << QString()
        << ScriptPage("document.body.insertAdjacentHTML('beforeend', '<iframe>');"
                      "setTimeout(() => { document.title = frames[0].app.hello(); });");
    QTest::newRow("iframe without src, in another one")
        << QString()
        << ScriptPage("const outer = document.createElement('iframe');"
                      "document.body.appendChild(outer);"
                      "const inner = outer.contentDocument.createElement('iframe');"
                      "outer.contentDocument.body.appendChild(inner);"
                      "document.title = inner.contentWindow.app.hello();");
    // The page receives one backslash in the inner closing tag. Without it the HTML parser would
    // end the outer script there, while in a JavaScript string it changes nothing. The written
    // script runs inside the frame, so the app it calls is the frame's.
    QTest::newRow("document written into an iframe without src")
        << QString()
        << ScriptPage("const frame = document.createElement('iframe');"
                      "document.body.appendChild(frame);"
                      "frame.contentDocument.write("
                      "'<script>parent.document.title = app.hello();<\\/script>');"
                      "frame.contentDocument.close();");
    // A popup that did not open gives "no popup" at once. One that still lacks app after the last
    // try makes the call throw and leaves "pending", so the title tells the two failures apart.
    QTest::newRow("empty document of window.open('')")
        << QString()
        << ScriptPage(WhenAppIsThere + "const popup = window.open('');"
                                       "WhenAppIsThere(popup, () => {"
                                       "  document.title = popup ? popup.app.hello() : 'no popup';"
                                       "});");
  }

  void appHelloInEveryPage() {
    QFETCH(QString, url);
    QFETCH(QByteArray, page);
    // QTest runs the data function before init has made the row's server, so the port can be
    // filled in only here.
    url.replace(QStringLiteral("PORT"), QString::number(FServer->Port()));
    page.replace("PORT", QByteArray::number(FServer->Port()));
    if (url.isEmpty()) {
      const QByteArray path = "/case-" + QByteArray::number(++FCase);
      FServer->Route(path, Page(page));
      url = FServer->Url(QString::fromUtf8(path));
    }
    QVERIFY(F->Load(url));
    // The greeting may come after the load end, by a message or a timer, so the title is polled.
    QTRY_COMPARE_WITH_TIMEOUT(F->Title, Greeting, 10000);
  }

  // What a page sees beyond app.hello(): the program relies on none of it.
  void appAsPagesSeeIt_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("title");
    // With any argument hello returns undefined instead of the greeting, and joining the two
    // results with a comma writes that out as text.
    QTest::newRow("call with arguments")
        << QByteArray("document.title = app.hello(1) + ',' + app.hello('a', 'b');")
        << "undefined,undefined";
    QTest::newRow("members") << QByteArray("document.title = Object.keys(app).join();") << "hello";
    // The page's script is not in strict mode, where a refused write throws: here it would pass
    // silently and the next statement still runs.
    QTest::newRow("members cannot be replaced")
        << QByteArray("app.hello = () => 'mine'; document.title = app.hello();") << Greeting;
    QTest::newRow("assignment") << QByteArray("app = 'mine'; document.title = app;") << "mine";
    // A top-level let is a syntax error if the global object has a property of that name that is
    // not configurable. This row therefore holds app to being configurable; with the error, the
    // title would stay "pending".
    QTest::newRow("the page's own let")
        << QByteArray("let app = 'mine'; document.title = app;") << "mine";
    QTest::newRow("the page's own var")
        << QByteArray("var app = 'mine'; document.title = app;") << "mine";
  }

  void appAsPagesSeeIt() {
    QFETCH(QByteArray, script);
    QFETCH(QString, title);
    const QByteArray path = "/case-" + QByteArray::number(++FCase);
    FServer->Route(path, Page(ScriptPage(script)));
    QVERIFY(F->Load(FServer->Url(QString::fromUtf8(path))));
    QTRY_COMPARE_WITH_TIMEOUT(F->Title, title, 10000);
  }

  // The page's world of each window keeps the engine's built-ins, and has app all the same.
  void builtInsAreTheEngines_data() {
    QTest::addColumn<QByteArray>("window");
    // Whether the window is looked at in the task after the one that opens it, or in the same.
    QTest::addColumn<bool>("nextTask");
    QTest::newRow("page") << QByteArray("window") << false;
    QTest::newRow("iframe without src")
        << QByteArray("document.body.appendChild(document.createElement('iframe')).contentWindow")
        << false;
    QTest::newRow("about:blank iframe")
        << QByteArray("document.body.appendChild(Object.assign(document.createElement('iframe'), "
                      "{ src: 'about:blank' })).contentWindow")
        << false;
    QTest::newRow("iframe without src, in another one")
        << QByteArray("(() => {"
                      "  const outer = document.body.appendChild(document.createElement('iframe'));"
                      "  const inner = outer.contentDocument.createElement('iframe');"
                      "  return outer.contentDocument.body.appendChild(inner).contentWindow;"
                      "})()")
        << false;
    QTest::newRow("empty document of window.open('')") << QByteArray("window.open('')") << true;
  }

  void builtInsAreTheEngines() {
    QFETCH(QByteArray, window);
    QFETCH(bool, nextTask);
    // The title names what failed: "open,no app" would mean a replaced open and a missing app,
    // while "unchanged" followed by the greeting is the one good result.
    QByteArray check = "document.title = Changed(w) + ',' + (w.app ? w.app.hello() : 'no app');";
    if (nextTask)
      check = WhenAppIsThere + "WhenAppIsThere(w, () => {" + check + "});";
    const QByteArray path = "/case-" + QByteArray::number(++FCase);
    // isNative compares a function's source text with the form engines give for built-ins, such as
    // "function open() { [native code] }"; blanks are allowed in the name for getters like "get
    // contentWindow". It uses the opening page's own toString, which also works on functions of
    // the window w. open must be w's own property, and the two iframe getters must have no setter.
    FServer->Route(path, Page(ScriptPage(R"(
      const isNative = (value) => typeof value === "function" &&
          /^function [\w ]*\(\) \{ \[native code\] \}$/.test(Function.prototype.toString.call(value));
      const Changed = (w) => {
        const changed = [];
        const open = Object.getOwnPropertyDescriptor(w, "open");
        if (!open || !isNative(open.value) || !isNative(w.open))
          changed.push("open");
        for (const name of ["contentWindow", "contentDocument"]) {
          const getter = Object.getOwnPropertyDescriptor(w.HTMLIFrameElement.prototype, name);
          if (!getter || !isNative(getter.get) || getter.set !== undefined)
            changed.push(name);
        }
        return changed.join() || "unchanged";
      };
      const w = )" + window + R"(;
    )" + check)));
    QVERIFY(F->Load(FServer->Url(QString::fromUtf8(path))));
    QTRY_COMPARE_WITH_TIMEOUT(F->Title, "unchanged," + Greeting, 10000);
  }

  void hoverReportsEachElementOncePerHook_data() {
    QTest::addColumn<int>("hooks");
    QTest::newRow("one hook") << 1;
    QTest::newRow("two hooks") << 2;
  }

  void hoverReportsEachElementOncePerHook() {
    QFETCH(int, hooks);
    QVERIFY(F->Load(FServer->Url("/hover")));
    // Hooks add up: each "visitdom" installs one more listener, so two of them give two reports
    // for every element entered.
    for (int i = 0; i < hooks; ++i)
      F->Send(QStringLiteral("visitdom"));
    QVERIFY(F->AwaitHooks(hooks, Body, "over body", Other, "over other"));
    // The probing moves of AwaitHooks leave a number of reports that varies from run to run. They
    // end over Body or Other, so the move to Link below enters a new element in either case.
    F->Messages.clear();
    QStringList expected;
    for (const auto &[point, title, path] :
         {std::tuple(Link, "over link", LinkPath), std::tuple(Body, "over body", BodyPath),
          std::tuple(Other, "over other", OtherPath)}) {
      QVERIFY(F->Hover(point, title));
      for (int i = 0; i < hooks; ++i)
        expected.append(path);
      // The whole list is compared after each move. With two hooks it reads link, link, body, body
      // after the second, so a report too many or out of order shows up.
      QTRY_COMPARE(F->Paths(), expected);
    }
    for (const TBrowserFixture::TMessage &message : std::as_const(F->Messages)) {
      QCOMPARE(message.Source, PID_RENDERER);
      QCOMPARE(message.Name, QStringLiteral("mouseover"));
    }
  }

  void navigationDropsTheHooks() {
    QVERIFY(F->Load(FServer->Url("/hover")));
    F->Send(QStringLiteral("visitdom"));
    QVERIFY(F->AwaitHooks(1, Body, "over body", Other, "over other"));
    QVERIFY(F->Load(FServer->Url("/hover?again")));
    F->Messages.clear();
    // A hook that outlived the navigation would report this move; no new one has been asked for
    // yet.
    QVERIFY(F->Hover(Link, "over link"));
    // Reports arrive in order: one for the link would come before those of the new hook.
    F->Send(QStringLiteral("visitdom"));
    QVERIFY(F->AwaitHooks(1, Body, "over body", Other, "over other"));
    // AwaitHooks moves only over Body and Other here, so a link path could come only from the move
    // made before the new hook.
    QVERIFY(!F->Paths().contains(LinkPath));
  }

  void childFrameContentIsNotReported() {
    QVERIFY(F->Load(FServer->Url("/hover")));
    F->Send(QStringLiteral("visitdom"));
    QVERIFY(F->AwaitHooks(1, Body, "over body", Other, "over other"));
    F->Messages.clear();
    // The title for this point comes from the child by message, so the wait ends only after the
    // child has seen the mouse.
    QVERIFY(F->Hover(Inner, "over inner"));
    QVERIFY(F->Hover(Link, "over link"));
    // The link serves as a marker: reports come in order, so when its path is there, one for the
    // frame's content would be as well.
    QTRY_VERIFY(F->Paths().contains(LinkPath));
    // The frame element is the page's own; nothing inside it is.
    QStringList paths = F->Paths();
    // Entering the frame may report the iframe element itself, which is allowed, so those paths
    // are taken out before the compare.
    paths.removeAll(FramePath);
    QCOMPARE(paths, QStringList{LinkPath});
  }

  void otherNamesInstallNothing() {
    QVERIFY(F->Load(FServer->Url("/hover")));
    // Names that differ in case, blanks or length, the name used for reports the other way, and an
    // empty one. A listener installed by any of them would add a second link path to the final
    // compare.
    for (const char *name : {"VisitDom", "VISITDOM", "visitdom ", " visitdom", "visitdo",
                             "visitdomx", "mouseover", ""})
      F->Send(QString::fromUtf8(name));
    F->Send(QStringLiteral("visitdom"));
    QVERIFY(F->AwaitHooks(1, Body, "over body", Other, "over other"));
    F->Messages.clear();
    QVERIFY(F->Hover(Link, "over link"));
    QVERIFY(F->Hover(Body, "over body"));
    QTRY_COMPARE(F->Paths(), (QStringList{LinkPath, BodyPath}));
  }

  // The render side of a page sets itself up only after its document exists: a "visitdom" sent
  // before then waits for it, and one sent while a page loads is for that page, not for the one
  // it replaces.
  void hookRequestedBeforeThePageSideIsReady_data() {
    QTest::addColumn<QString>("previousPage");
    QTest::addColumn<TSendMoment>("moment");
    for (const QString &previous : {QString(), QStringLiteral("/hover")}) {
      const char *page = previous.isEmpty() ? "first page" : "page replacing another";
      QTest::addRow("%s, before its answer", page) << previous << TSendMoment::BeforeAnswer;
      QTest::addRow("%s, before its body", page) << previous << TSendMoment::BeforeBody;
      QTest::addRow("%s, at its load end", page) << previous << TSendMoment::AtLoadEnd;
    }
  }

  void hookRequestedBeforeThePageSideIsReady() {
    QFETCH(QString, previousPage);
    QFETCH(TSendMoment, moment);
    if (!previousPage.isEmpty())
      QVERIFY(F->Load(FServer->Url(previousPage)));
    TestHttpServer::Response page = Page(Html());
    page.heldWhole = moment == TSendMoment::BeforeAnswer;
    page.held = moment == TSendMoment::BeforeBody;
    FServer->Route("/next", page);
    // Loading the previous page has already counted a load end, so the wait below needs a count
    // above this one and not just above zero.
    const int loadEnds = F->LoadEnds;
    // Connected only after the previous page's load end, so the first signal it gets belongs to
    // /next. The connection goes with the control in cleanup and does not reach later rows,
    // although the test object lives on.
    if (moment == TSendMoment::AtLoadEnd)
      connect(&F->Control, &TBrowserControl::OnLoadEnd, this,
              [this] { F->Send(QStringLiteral("visitdom")); });
    // The fixture's own Load would wait for a load end, which cannot come while the server holds
    // the page, so its steps are taken singly.
    F->Control.Load(FServer->Url("/next"));
    if (!F->Control.isVisible())
      QVERIFY(F->Show());
    if (moment != TSendMoment::AtLoadEnd) {
      // Once the request is counted, the navigation has reached the server and its answer is held,
      // so the send falls within the load. Release has to come after the send, or the page could
      // finish first.
      QTRY_COMPARE(FServer->RequestCount("/next"), 1);
      F->Send(QStringLiteral("visitdom"));
      FServer->Release();
    }
    QTRY_VERIFY_WITH_TIMEOUT(F->LoadEnds > loadEnds, 20000);
    // The mouse may already be over the body, which then reports no new hover there.
    QVERIFY(F->AwaitHooks(1, Other, "over other", Link, "over link"));
  }

  void hostilePageCannotReachOrForgeTheChannel() {
    QVERIFY(F->Load(FServer->Url("/hostile")));
    // The prefix with nothing after it means that window has none of the listed names. Real hovers
    // overwrite the title, so this is checked before the first Hover.
    QTRY_COMPARE(F->Title, QStringLiteral("reach:"));
    // Before any hook, then with one: forgeries never reach the browser, and the page's
    // replaced prototypes do not change the paths.
    QVERIFY(F->Hover(Link, "over link"));
    // The decoy is the element that the forged events are sent to and that the replaced target
    // getter returns.
    QVERIFY(F->Hover(Decoy, "over decoy"));
    F->Send(QStringLiteral("visitdom"));
    QVERIFY(F->AwaitHooks(1, Body, "over body", Other, "over other"));
    QVERIFY(F->Hover(Link, "over link"));
    QVERIFY(F->Hover(Body, "over body"));
    QTRY_VERIFY(F->Paths().endsWith(BodyPath));
    for (const TBrowserFixture::TMessage &message : std::as_const(F->Messages)) {
      QCOMPARE(message.Source, PID_RENDERER);
      QCOMPARE(message.Name, QStringLiteral("mouseover"));
      // The decoy is a span, so its path is none of these three, and neither is the text "forged"
      // nor a path built from the replaced nodeName. A single such report fails the test.
      QVERIFY2(QStringList({BodyPath, OtherPath, LinkPath}).contains(message.Argument),
               qPrintable(message.Argument));
    }
    // The link was entered twice, once before the hook and once after it, and only the second may
    // be reported.
    QCOMPARE(F->Paths().count(LinkPath), 1);
  }

private:
  std::unique_ptr<TestHttpServer> FServer;
  std::unique_ptr<TBrowserFixture> F;
  // QTest uses one object for the whole run and init leaves this alone, so every served case has a
  // path that no earlier one used.
  int FCase = 0;
};

QUILLMERE_E2E_TEST_MAIN(TestRenderProcess)
#include "tst_renderprocess.moc"
