// SPDX-License-Identifier: MIT
#include "platform/devtools/automationshims.h"
#include "platform/devtools/browserrelay.h"
#include "platform/devtools/commandchannel.h"
#include "platform/devtools/protocolmessage.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The messages of a recording in tests/devcommands/recorded, by name, as they went.
QHash<QString, QString> Recording(const QString &name) {
  // Reads one message per line, as a name, a tab and the text. It runs while the globals below are
  // initialised, before any test starts, so a missing file ends the program instead of leaving
  // tests to compare empty strings.
  QHash<QString, QString> messages;
  QFile file(QStringLiteral(QUILLMERE_TEST_RECORDED "/%1.txt").arg(name));
  if (!file.open(QIODevice::ReadOnly))
    qFatal("No recording %s", qPrintable(file.fileName()));
  for (const QByteArray &line : file.readAll().split('\n')) {
    // The first tab alone separates name from message, so later tabs stay in the text. A line
    // without a tab gives -1 and one with an empty name gives 0; both are skipped, as are lines
    // starting with '#'. A name that occurs twice keeps its last message.
    const qsizetype tab = line.indexOf('\t');
    if (!line.startsWith('#') && tab > 0)
      messages.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
  }
  return messages;
}

// A lookup in these const hashes gives an empty string for a name that is not recorded, so a
// misspelt name shows up as an empty message and not as an error of its own.
const QHash<QString, QString> Playwright = Recording(QStringLiteral("playwright-core-1.66.0"));
const QHash<QString, QString> Puppeteer = Recording(QStringLiteral("puppeteer-core-24.43.1"));
const QHash<QString, QString> RuntimeDownloads =
    Recording(QStringLiteral("runtime-6.4.2-downloads"));

// Text that does not parse gives an empty object, so that a later comparison fails and the test
// does not crash. The const return makes subscripts on the result plain reads that cannot insert a
// member.
const QJsonObject Object(const QString &message) {
  return ProtocolMessage::Parse(message).value_or(QJsonObject());
}

// Works on a copy, so the caller's message keeps the member. The tests use it to compare messages
// whose ids the relay has replaced.
QJsonObject Without(QJsonObject message, const QString &key) {
  message.remove(key);
  return message;
}

// message with id in place of its own.
QString WithId(const QString &message, const QJsonValue &id) {
  // The result is written anew from the parsed object, so its text need not match the recording
  // member for member. Where the client's own text matters, the tests edit the string instead.
  QJsonObject object = Object(message);
  object[QStringLiteral("id")] = id;
  return ProtocolMessage::Text(object);
}

// A relay between a client and a runtime of the test's own, and what reaches each of them, in
// the order it went: "engine", "client" or "browser <n>" (a shim's own browser connection), a
// space, the message.
class TRelay {
public:
  // FRelay is already built when this body runs, so whatever it might send from its own
  // constructor is not logged. From here on both directions end up in the one list, which is what
  // lets tests check order across receivers.
  TRelay() {
    Watch(&FEngine, QStringLiteral("engine"));
    QObject::connect(&FRelay, &TBrowserRelay::ClientMessage, &FRelay,
                     [this](const QString &message) { FSent.append("client " + message); });
  }

  void FromClient(const QString &message) { FRelay.FromClient(message); }
  void FromEngine(const QString &message) { FEngine.Receive(message); }
  TCommandChannel &Engine() { return FEngine; }
  TCommandChannel &Browser(int index) { return *FBrowserChannels.at(index); }
  qsizetype BrowserChannels() const { return FBrowserChannels.size(); }

  // What went out since the last call.
  QStringList Sent() { return std::exchange(FSent, {}); }
  // The messages that went to who since the last call, parsed; the rest is dropped.
  QList<QJsonObject> SentTo(const QString &who) {
    // Sent() empties the whole log, so a test that needs messages for two receivers from the same
    // step must call Sent() once and sort them itself. The space after who keeps "browser 1" from
    // matching a line of "browser 10".
    QList<QJsonObject> messages;
    for (const QString &sent : Sent()) {
      if (sent.startsWith(who + ' '))
        messages.append(Object(sent.mid(who.size() + 1)));
    }
    return messages;
  }

private:
  // The channel is also the connection's context, so the connection ends with it. The lambda holds
  // its own copy of who, since the caller's string may be a temporary.
  void Watch(TCommandChannel *channel, const QString &who) {
    QObject::connect(channel, &TCommandChannel::Outgoing, channel,
                     [this, who](const QString &message) { FSent.append(who + ' ' + message); });
  }

  QStringList FSent;
  TCommandChannel FEngine;
  // Held by pointer because the relay keeps working with the address it was handed: a growing
  // vector moves the pointers, not the channels. Declared before FRelay, like FEngine, so that the
  // relay is destroyed while its channels still exist.
  std::vector<std::unique_ptr<TCommandChannel>> FBrowserChannels;
  TBrowserRelay FRelay{&FEngine,
                       [this] {
                         // Called by the relay when it wants a browser connection of its own. The
                         // channel is watched before it is handed over, so its first message is
                         // logged too. The number is taken after the push: the first channel makes
                         // the size 1 and is called "browser 0".
                         FBrowserChannels.push_back(std::make_unique<TCommandChannel>());
                         Watch(FBrowserChannels.back().get(),
                               QStringLiteral("browser %1").arg(FBrowserChannels.size() - 1));
                         return FBrowserChannels.back().get();
                       },
                       nullptr};
};

} // namespace

// The relay between an automation client and the runtime, fed with messages as the clients that
// the automation tests pin sent them and as the runtime answered, without a runtime.
class TestBrowserRelay : public QObject {
  Q_OBJECT

private slots:
  void commandsAreAnsweredUnderTheClientsOwnIds_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Playwright, id first")
        << Playwright["Browser.getVersion"] << Playwright["Browser.getVersion answer"];
    QTest::newRow("Puppeteer, id last")
        << Puppeteer["Target.setAutoAttach"] << Puppeteer["Target.setAutoAttach answer"];
    QTest::newRow("Puppeteer, on a page's session")
        << Puppeteer["Runtime.callFunctionOn"] << Puppeteer["Runtime.callFunctionOn answer"];
    const QString idLast = Puppeteer["Target.setAutoAttach"];
    const QString answer = Puppeteer["Target.setAutoAttach answer"];
    // The rows from here on edit the recorded text, so that the id stays the last member. Should
    // the recording no longer end in "id":3}, replace would change nothing and the row would fail,
    // because the answer is expected under another id.
    QTest::newRow("negative id, last")
        << QString(idLast).replace(QStringLiteral("\"id\":3}"), QStringLiteral("\"id\":-3}"))
        << WithId(answer, -3);
    QTest::newRow("id 0") << QString(idLast).replace(QStringLiteral("\"id\":3}"),
                                                     QStringLiteral("\"id\":0}"))
                          << WithId(answer, 0);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a relay that passed the id through
    // one would answer with 9007199254740992.
    QTest::newRow("id beyond 32 bits")
        << QString(idLast).replace(QStringLiteral("\"id\":3}"),
                                   QStringLiteral("\"id\":9007199254740993}"))
        << WithId(answer, qint64(9007199254740993));
  }

  // Follows one command there and back. The relay must swap the client's id for one of its own on
  // the way out, leave all other members alone, and restore the client's id on the answer. The
  // last check looks at the text, since comparing parsed objects says nothing about how the id was
  // written.
  void commandsAreAnsweredUnderTheClientsOwnIds() {
    QFETCH(QString, command);
    QFETCH(QString, answer);
    TRelay relay;
    relay.FromClient(command);
    const QStringList sent = relay.Sent();
    // The runtime reads members in order: it answers a command it refuses with the id it has read.
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().startsWith(QStringLiteral("engine {\"id\":")), qPrintable(sent.first()));
    // Both "engine " and "client " are seven characters long, so mid(7) leaves the bare message in
    // either case.
    const QList<QJsonObject> toEngine = {Object(sent.first().mid(7))};
    const QJsonValue engineId = toEngine.first()[QStringLiteral("id")];
    // Whatever the client chose, be it -3, 0 or a number beyond 32 bits, the runtime must see a
    // positive id that fits an int.
    QVERIFY(engineId.toInteger() > 0 && engineId.toInteger() <= std::numeric_limits<int>::max());
    QCOMPARE(Without(toEngine.first(), QStringLiteral("id")),
             Without(Object(command), QStringLiteral("id")));

    relay.FromEngine(WithId(answer, engineId));
    const QStringList toClient = relay.Sent();
    QCOMPARE(toClient.size(), 1);
    QVERIFY2(toClient.first().startsWith(QStringLiteral("client ")), qPrintable(toClient.first()));
    QCOMPARE(Object(toClient.first().mid(7)), Object(answer));
    // The id as the client wrote it, digit for digit.
    const QString clientId =
        QRegularExpression(QStringLiteral("\"id\":(-?\\d+)")).match(command).captured(1);
    QVERIFY2(toClient.first().contains(QStringLiteral("\"id\":") + clientId),
             qPrintable(toClient.first()));
  }

  // The gateway's own command in a client's world has an id that the client uses too.
  void gatewaysOwnAnswersNeverReachTheClient() {
    TRelay relay;
    relay.FromClient(Playwright["Page.createIsolatedWorld"]);
    // value(0) gives an empty object when nothing was sent, so a missing command leads to a failed
    // check further on and not to an access out of range.
    const QJsonValue createId = relay.SentTo(QStringLiteral("engine")).value(0)["id"];
    relay.FromEngine(WithId(Playwright["Page.createIsolatedWorld answer"], createId));
    // The event for the client's world makes the relay send a command of its own to the runtime.
    // That is the one message expected here, and its id is the one the client is about to reuse.
    relay.FromEngine(Playwright["utility world created"]);
    const QList<QJsonObject> toEngine = relay.SentTo(QStringLiteral("engine"));
    QCOMPARE(toEngine.size(), 1);
    const QJsonValue ownId = toEngine.first()["id"];

    // The client now picks the very id that the relay's pending command has. The two must differ
    // on the runtime's side, or their answers could not be told apart.
    relay.FromClient(WithId(Playwright["Runtime.callFunctionOn"], ownId));
    const QJsonValue clientCommandId = relay.SentTo(QStringLiteral("engine")).value(0)["id"];
    QVERIFY(clientCommandId != ownId);
    // Neither answer may reach the client: the first belongs to the relay's own command, and 4711
    // belongs to no command in this test. The client's command must still be pending afterwards.
    relay.FromEngine(WithId(Playwright["Runtime.callFunctionOn answer"], ownId));
    relay.FromEngine(WithId(Playwright["Runtime.callFunctionOn answer"], 4711));
    QCOMPARE(relay.Sent(), QStringList());
    relay.FromEngine(WithId(Playwright["Runtime.callFunctionOn answer"], clientCommandId));
    const QList<QJsonObject> toClient = relay.SentTo(QStringLiteral("client"));
    QCOMPARE(toClient.size(), 1);
    QCOMPARE(toClient.first(), Object(WithId(Playwright["Runtime.callFunctionOn answer"], ownId)));
  }

  void eventsReachTheClientAsTheRuntimeSentThem() {
    TRelay relay;
    // No client command comes before these events, so none of the worlds is one the client asked
    // for. The comparison is of the raw text: an event that was parsed and written again could
    // fail even with equal content.
    const QStringList events = {Playwright["page world created"],
                                Playwright["unnamed isolated world created"],
                                RuntimeDownloads["Target.attachedToTarget"]};
    for (const QString &event : events)
      relay.FromEngine(event);
    QStringList expected;
    for (const QString &event : events)
      expected.append(QStringLiteral("client ") + event);
    QCOMPARE(relay.Sent(), expected);
  }

  void clientWorldsGetCheckVisibilityBeforeTheClientHearsOfThem_data() {
    // The relay must go by what this client has asked for, not by the event alone. The same
    // Puppeteer event is shimmed after Puppeteer's command and passed on plainly after
    // Playwright's.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("shimmed");
    QTest::newRow("Playwright's world, made at once")
        << Playwright["Page.createIsolatedWorld"] << Playwright["utility world created"] << true;
    QTest::newRow("Playwright's world, made with each document")
        << Playwright["Page.addScriptToEvaluateOnNewDocument"]
        << Playwright["utility world created"] << true;
    QTest::newRow("Puppeteer's world")
        << Puppeteer["Page.createIsolatedWorld"] << Puppeteer["utility world created"] << true;
    QTest::newRow("the page's own world")
        << Playwright["Page.createIsolatedWorld"] << Playwright["page world created"] << false;
    QTest::newRow("the program's own world")
        << Playwright["Page.createIsolatedWorld"] << Playwright["unnamed isolated world created"]
        << false;
    QTest::newRow("another client's world")
        << Playwright["Page.createIsolatedWorld"] << Puppeteer["utility world created"] << false;
  }

  void clientWorldsGetCheckVisibilityBeforeTheClientHearsOfThem() {
    QFETCH(QString, command);
    QFETCH(QString, event);
    QFETCH(bool, shimmed);
    TRelay relay;
    // The command gets no answer here, so the relay has to know the world from the request itself.
    // Emptying the log leaves just what the event sets off.
    relay.FromClient(command);
    (void)relay.Sent();
    relay.FromEngine(event);
    const QStringList sent = relay.Sent();
    // With a shim the evaluate command comes first and the event second. The client can use the
    // world as soon as it hears of it, so in the other order its first command could run ahead of
    // the shim.
    QCOMPARE(sent.size(), shimmed ? 2 : 1);
    QCOMPARE(sent.last(), QStringLiteral("client ") + event);
    if (!shimmed)
      return;
    QVERIFY(sent.first().startsWith(QStringLiteral("engine ")));
    const QJsonObject evaluate = Object(sent.first().mid(7));
    const QJsonObject created = Object(event);
    QCOMPARE(evaluate["method"].toString(), QStringLiteral("Runtime.evaluate"));
    // Session and context must both be those of the event, or the shim would be evaluated in some
    // other world than the one announced.
    QCOMPARE(evaluate["sessionId"], created["sessionId"]);
    QCOMPARE(evaluate["params"]["contextId"], created["params"]["context"]["id"]);
    QVERIFY(evaluate["params"]["expression"].toString().contains(
        QStringLiteral("Object.defineProperty(Element.prototype, 'checkVisibility'")));
  }

  // Playwright's command at connection, answered for the runtime's one context through a browser
  // connection of the gateway's own, whose download events reach Playwright as the browser's.
  void downloadBehaviorIsSetForTheOneContext() {
    // Plays the runtime's side step by step: the relay attaches to the targets, passes the setting
    // on to the page's session, answers the client, and then translates the page's download
    // events. Each step uses the ids taken from the commands of the step before.
    TRelay relay;
    relay.FromClient(Playwright["Browser.setDownloadBehavior"]);
    QCOMPARE(relay.BrowserChannels(), 1);
    QList<QJsonObject> toBrowser = relay.SentTo(QStringLiteral("browser 0"));
    QCOMPARE(toBrowser.size(), 1);
    QCOMPARE(Without(toBrowser.first(), QStringLiteral("id")),
             Object(R"({"method":"Target.setAutoAttach","params":{"autoAttach":true,)"
                    R"("flatten":true,"waitForDebuggerOnStart":false}})"));
    TCommandChannel &browser = relay.Browser(0);
    // The attached event comes ahead of the answer to Target.setAutoAttach, so by the time of the
    // answer the relay knows the session it has to address.
    browser.Receive(RuntimeDownloads["Target.attachedToTarget"]);
    browser.Receive(WithId(RuntimeDownloads["Target.setAutoAttach answer"], toBrowser[0]["id"]));
    toBrowser = relay.SentTo(QStringLiteral("browser 0"));
    const QString session =
        Object(RuntimeDownloads["Target.attachedToTarget"])["params"]["sessionId"].toString();
    // Both commands go out together, without waiting for the answer to Page.enable. Checking the
    // count first also guards the subscripts below, as a failed QCOMPARE returns from the test.
    QCOMPARE(toBrowser.size(), 2);
    QCOMPARE(toBrowser[0]["method"].toString(), QStringLiteral("Page.enable"));
    QCOMPARE(toBrowser[0]["sessionId"].toString(), session);
    // The page's command takes just these two of the client's parameters. The comparison is of
    // whole objects, so any further member passed on would fail it.
    const QJsonObject asked =
        Object(Playwright["Browser.setDownloadBehavior"])["params"].toObject();
    QCOMPARE(toBrowser[1]["method"].toString(), QStringLiteral("Page.setDownloadBehavior"));
    QCOMPARE(toBrowser[1]["sessionId"].toString(), session);
    QCOMPARE(
        toBrowser[1]["params"].toObject(),
        (QJsonObject{{"behavior", asked["behavior"]}, {"downloadPath", asked["downloadPath"]}}));
    browser.Receive(WithId(RuntimeDownloads["Page.enable answer"], toBrowser[0]["id"]));
    // The answer to Page.enable must not be taken for success: the client hears nothing until the
    // download setting itself has been answered.
    QCOMPARE(relay.Sent(), QStringList());
    browser.Receive(
        WithId(RuntimeDownloads["Page.setDownloadBehavior answer"], toBrowser[1]["id"]));
    // 3 is the id of the client's recorded command, and not one of those the relay used on its own
    // connection.
    QCOMPARE(relay.SentTo(QStringLiteral("client")),
             QList<QJsonObject>{Object(R"({"id":3,"result":{}})")});

    browser.Receive(RuntimeDownloads["Page.downloadWillBegin"]);
    browser.Receive(RuntimeDownloads["Page.downloadProgress"]);
    const QList<QJsonObject> events = relay.SentTo(QStringLiteral("client"));
    QCOMPARE(events.size(), 2);
    // The method moves from the Page domain to Browser while the parameters stay as they are. The
    // expected object has no sessionId, so one left over from the page's session would fail here.
    QCOMPARE(
        events[0],
        (QJsonObject{{"method", "Browser.downloadWillBegin"},
                     {"params", Object(RuntimeDownloads["Page.downloadWillBegin"])["params"]}}));
    QCOMPARE(
        events[1],
        (QJsonObject{{"method", "Browser.downloadProgress"},
                     {"params", Object(RuntimeDownloads["Page.downloadProgress"])["params"]}}));
    QCOMPARE(relay.SentTo(QStringLiteral("engine")), QList<QJsonObject>());
  }

  // A context id that is not the one context's is the runtime's to answer; a browser connection
  // that ends first leaves the client with an error, not without an answer.
  void downloadBehaviorForAnotherContextOrWithoutAConnection_data() {
    QTest::addColumn<bool>("otherContext");
    QTest::newRow("another context") << true;
    QTest::newRow("the connection ends") << false;
  }

  void downloadBehaviorForAnotherContextOrWithoutAConnection() {
    QFETCH(bool, otherContext);
    TRelay relay;
    QJsonObject command = Object(Playwright["Browser.setDownloadBehavior"]);
    QJsonObject params = command["params"].toObject();
    params["browserContextId"] = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // Without this the command stays as recorded, and the second row tests a request the relay
    // would normally carry out itself.
    if (otherContext)
      command["params"] = params;
    relay.FromClient(ProtocolMessage::Text(command));
    const QJsonValue attachId = relay.SentTo(QStringLiteral("browser 0")).value(0)["id"];
    TCommandChannel &browser = relay.Browser(0);
    browser.Receive(RuntimeDownloads["Target.attachedToTarget"]);
    if (!otherContext) {
      // The connection ends while Target.setAutoAttach is still unanswered. The client must get
      // exactly one answer, under its own id, since it would otherwise wait for a command that
      // nobody will finish.
      browser.Close();
      const QList<QJsonObject> answers = relay.SentTo(QStringLiteral("client"));
      QCOMPARE(answers.size(), 1);
      QCOMPARE(answers.first()["id"], command["id"]);
      QVERIFY(answers.first().contains(QStringLiteral("error")));
      return;
    }
    // Only now is the foreign context settled: the attached target belongs to a different one, so
    // the client's command goes to the runtime with nothing but its id changed.
    browser.Receive(WithId(RuntimeDownloads["Target.setAutoAttach answer"], attachId));
    const QList<QJsonObject> toEngine = relay.SentTo(QStringLiteral("engine"));
    QCOMPARE(toEngine.size(), 1);
    QCOMPARE(Without(toEngine.first(), QStringLiteral("id")),
             Without(command, QStringLiteral("id")));
    // The id 1 in this text is never used as it stands. WithId sets the engine's id for the way in
    // and the client's id for the expected answer.
    const QString refusal =
        R"({"id":1,"error":{"code":-32000,"message":"Failed to find browser context for id 0123456789ABCDEF0123456789ABCDEF"}})";
    relay.FromEngine(WithId(refusal, toEngine.first()["id"]));
    QCOMPARE(relay.SentTo(QStringLiteral("client")),
             QList<QJsonObject>{Object(WithId(refusal, command["id"]))});
  }

  // Answered as the runtime answers them, without an id, and never sent on.
  void messagesThatAreNoCommandsGetTheRuntimesError_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");
    // The codes are those of JSON-RPC: -32700 for text that does not parse, -32600 for valid JSON
    // that is not a proper request. An id counts only as a whole number, so "7" and 1.5 are
    // refused like a missing one.
    QTest::newRow("not JSON") << QStringLiteral("not json") << -32700;
    QTest::newRow("an array") << QStringLiteral("[1,2]") << -32600;
    QTest::newRow("no id") << QStringLiteral(R"({"method":"Browser.getVersion"})") << -32600;
    QTest::newRow("a string id") << QStringLiteral(R"({"id":"7","method":"Browser.getVersion"})")
                                 << -32600;
    QTest::newRow("a fraction") << QStringLiteral(R"({"id":1.5,"method":"Browser.getVersion"})")
                                << -32600;
  }

  void messagesThatAreNoCommandsGetTheRuntimesError() {
    QFETCH(QString, message);
    QFETCH(int, code);
    TRelay relay;
    relay.FromClient(message);
    const QStringList sent = relay.Sent();
    // One message in all, and that one to the client, proves that nothing went on to the runtime.
    // The key list then rules out an id, even a null one, beside the error.
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().startsWith(QStringLiteral("client ")));
    const QJsonObject answer = Object(sent.first().mid(7));
    QCOMPARE(answer.keys(), QStringList{QStringLiteral("error")});
    QCOMPARE(answer["error"]["code"].toInt(), code);
  }

  // The list names the clients and versions that the automation tests pin, so that a new
  // version is checked against it.
  void shimsServeTheVersionsThatTheTestsPin() {
    QFile lock(QStringLiteral(QUILLMERE_TEST_AUTOMATION_LOCK));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    const QJsonObject packages = QJsonDocument::fromJson(lock.readAll())["packages"].toObject();
    for (const AutomationShims::TEntry &entry : AutomationShims::All()) {
      // Serves lists clients as "name version", separated by a comma and a space. An item such as
      // "playwright-core 1.66.0" is looked up as "node_modules/playwright-core" and its locked
      // version compared with "1.66.0". A package missing from the lock file gives an empty
      // version and so fails too.
      for (const QString &client : QString::fromLatin1(entry.Serves).split(QStringLiteral(", "))) {
        const QStringList packageAndVersion = client.split(u' ');
        QCOMPARE(packageAndVersion.size(), 2);
        QCOMPARE(
            packages[QStringLiteral("node_modules/") + packageAndVersion[0]]["version"].toString(),
            packageAndVersion[1]);
      }
    }
  }
};

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestBrowserRelay)
#include "tst_browserrelay.moc"
