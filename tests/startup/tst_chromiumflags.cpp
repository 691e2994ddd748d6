// SPDX-License-Identifier: MIT
#include "platform/runtime/chromiumflags.h"
#include "platform/runtime/weakeningswitches.h"

#include <QByteArrayList>
#include <QTest>

#include <vector>

namespace {

// The command line of a program with these arguments, and the switches taken from it.
struct TCommandLine {
  // The program's name takes index 0, as in a real argv, so the arguments under test start at 1.
  explicit TCommandLine(const QByteArrayList &arguments) : FStorage(QByteArrayList{"quillmere"}) {
    FStorage += arguments;
    // Pointers are taken only once FStorage is complete. The non-const data() detaches each array
    // from the caller's copy, so the pointers lead to writable bytes that FStorage owns.
    for (QByteArray &argument : FStorage)
      FPointers.push_back(argument.data());
    // A real argv ends in a null pointer that argc does not count: two arguments give FArgc 3 and
    // four pointers.
    FPointers.push_back(nullptr);
    FArgc = static_cast<int>(FStorage.size());
    // FArgv points into the buffer of FPointers, so nothing may be pushed after this. A copy of
    // the object would still point into the first one's buffer.
    FArgv = FPointers.data();
  }

  QByteArrayList RemoveRemoteDebugging() {
    // Besides the returned list, the tests expect the removal to show in FArgc and FArgv, which
    // Arguments() reads afterwards.
    return TChromiumFlags(FArgc, FArgv).Remove("remote-debugging");
  }

  QByteArrayList DropWeakeningSwitches() {
    TChromiumFlags flags(FArgc, FArgv);
    return WeakeningSwitches::Drop(flags);
  }

  // What is left after the program's name.
  QByteArrayList Arguments() const {
    QByteArrayList left;
    // Reads up to the present FArgc, so a removed argument is gone from the result only when the
    // count has dropped with it.
    for (int i = 1; i < FArgc; ++i)
      left.append(FArgv[i]);
    return left;
  }

private:
  QByteArrayList FStorage;
  std::vector<char *> FPointers;
  int FArgc = 0;
  char **FArgv = nullptr;
};

} // namespace

// Only the switches that a build without DevTools drops go, from wherever the runtime would read
// them, and as it would read them; everything else reaches the runtime as the user wrote it.
class TestChromiumFlags : public QObject {
  Q_OBJECT

private slots:
  void variableLosesOnlyRemoteDebugging_data() {
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QByteArrayList>("removed");
    const QByteArray port = "--remote-debugging-port=9000";
    QTest::newRow("alone") << port << QByteArray() << QByteArrayList{port};
    // The space that parted the switch from its neighbour goes too, so the kept text does not
    // begin with a space.
    QTest::newRow("first") << port + " --disable-gpu" << QByteArray("--disable-gpu")
                           << QByteArrayList{port};
    QTest::newRow("last") << "--disable-gpu " + port << QByteArray("--disable-gpu")
                          << QByteArrayList{port};
    // The values on both sides keep their quotes and inner spaces: the variable is cut, not taken
    // apart and put together again.
    QTest::newRow("between quoted values")
        << "--host-resolver-rules=\"MAP a 127.0.0.1\" " + port + " --user-agent=\"b c\""
        << QByteArray("--host-resolver-rules=\"MAP a 127.0.0.1\" --user-agent=\"b c\"")
        << QByteArrayList{port};
    // The name given to Remove is matched as a beginning, so "remote-debugging" covers -address,
    // -pipe and -port. They are reported in the order in which they stand.
    QTest::newRow("every remote-debugging switch")
        << "--remote-debugging-address=0.0.0.0 --remote-debugging-pipe --x " + port
        << QByteArray("--x")
        << QByteArrayList{"--remote-debugging-address=0.0.0.0", "--remote-debugging-pipe", port};
    QTest::newRow("one dash") << QByteArray("-remote-debugging-port=9000 --x") << QByteArray("--x")
                              << QByteArrayList{"-remote-debugging-port=9000"};
    // The quotes are gone from the reported switch, which is the word as the runtime would read
    // it.
    QTest::newRow("quoted whole") << "\"" + port + "\" --x" << QByteArray("--x")
                                  << QByteArrayList{port};
    // Quotes may open and close in the middle of a word; --remote-"debugging"-port=9000 is read,
    // and reported, as --remote-debugging-port=9000.
    QTest::newRow("quotes within the name") << QByteArray("--remote-\"debugging\"-port=9000 --x")
                                            << QByteArray("--x") << QByteArrayList{port};
    QTest::newRow("value after a space stays, an argument of its own")
        << QByteArray("--remote-debugging-port 9000") << QByteArray("9000")
        << QByteArrayList{"--remote-debugging-port"};
    QTest::newRow("tab before the switch")
        << "--x \t" + port << QByteArray("--x") << QByteArrayList{port};
    // Only one of the two runs of spaces around the switch goes. Three stay between --x and --y,
    // and the two at either end are untouched.
    QTest::newRow("runs of spaces")
        << "  --x   " + port + "   --y  " << QByteArray("  --x   --y  ") << QByteArrayList{port};
    // The empty quotes are an argument, if an empty one, and must not go with the blanks next to
    // them.
    QTest::newRow("empty quotes stay")
        << "--x \"\" " + port << QByteArray("--x \"\"") << QByteArrayList{port};
    // A space inside quotes does not end a word, so the switch's text is part of the rules' value
    // here and nothing is removed.
    QTest::newRow("inside another flag's quoted value")
        << "--host-resolver-rules=\"MAP a " + port + "\""
        << "--host-resolver-rules=\"MAP a " + port + "\"" << QByteArrayList{};
    // A bare -- ends the switches; what follows is a plain argument, whatever it looks like.
    QTest::newRow("after a bare --") << "--x -- " + port << "--x -- " + port << QByteArrayList{};
    // The name must come directly after the leading dashes: "no-" or "x" before it makes another
    // switch, and without dashes it is no switch.
    QTest::newRow("names that only contain it")
        << QByteArray("--no-remote-debugging --xremote-debugging-port=1 remote-debugging-port=1")
        << QByteArray("--no-remote-debugging --xremote-debugging-port=1 remote-debugging-port=1")
        << QByteArrayList{};
  }

  void variableLosesOnlyRemoteDebugging() {
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, kept);
    QFETCH(QByteArrayList, removed);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // A switch after the mark stands here as well, to show that work on the variable leaves the
    // command line alone.
    TCommandLine commandLine({"--webEngineArgs", "--disable-gpu"});
    QCOMPARE(commandLine.RemoveRemoteDebugging(), removed);
    // Set, even when empty: the runtime then takes nothing from the command line.
    QVERIFY(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
    // qgetenv returns an empty array for an unset variable too, so for a row such as "alone" only
    // the check above tells the two apart.
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), kept);
    QCOMPARE(commandLine.Arguments(), (QByteArrayList{"--webEngineArgs", "--disable-gpu"}));
  }

  void commandLineLosesOnlyRemoteDebugging_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<QByteArrayList>("removed");
    const QByteArray port = "--remote-debugging-port=9000";
    QTest::newRow("after the mark")
        << QByteArrayList{"--webEngineArgs", port, "--disable-gpu"}
        << QByteArrayList{"--webEngineArgs", "--disable-gpu"} << QByteArrayList{port};
    // The first --remote-debugging-pipe stands before --webEngineArgs and stays; the same switch
    // after the mark goes.
    QTest::newRow("every one, and only after the mark")
        << QByteArrayList{"--remote-debugging-pipe", "--webEngineArgs", port,
                          "--remote-debugging-pipe"}
        << QByteArrayList{"--remote-debugging-pipe", "--webEngineArgs"}
        << QByteArrayList{port, "--remote-debugging-pipe"};
    QTest::newRow("without the mark the runtime reads none")
        << QByteArrayList{port} << QByteArrayList{port} << QByteArrayList{};
    // Arguments are not split at spaces as the variable is: port + " --x" goes whole, and a
    // switch's text inside another argument's value does not count.
    QTest::newRow("an argument with spaces is one argument")
        << QByteArrayList{"--webEngineArgs", "--host-resolver-rules=MAP a " + port, port + " --x"}
        << QByteArrayList{"--webEngineArgs", "--host-resolver-rules=MAP a " + port}
        << QByteArrayList{port + " --x"};
    QTest::newRow("after a bare --")
        << QByteArrayList{"--webEngineArgs", "--", port}
        << QByteArrayList{"--webEngineArgs", "--", port} << QByteArrayList{};
  }

  void commandLineLosesOnlyRemoteDebugging() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArrayList, kept);
    QFETCH(QByteArrayList, removed);
    // The variable test leaves its last value set in this process, and a set variable keeps the
    // runtime from reading the command line.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    TCommandLine commandLine(arguments);
    QCOMPARE(commandLine.RemoveRemoteDebugging(), removed);
    QCOMPARE(commandLine.Arguments(), kept);
    // Removal must not create the variable: even an empty one would make the runtime ignore the
    // switches kept on the command line.
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
  }

  // Every switch that weakens the runtime's checks goes, in either place; the others stay.
  void weakeningSwitchesGo_data() {
    QTest::addColumn<QByteArray>("flags"); // QTWEBENGINE_CHROMIUM_FLAGS; null: unset
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("keptFlags");
    QTest::addColumn<QByteArrayList>("keptArguments");
    QTest::addColumn<QByteArrayList>("dropped");
    const QByteArray rules = "--host-resolver-rules=\"MAP a 127.0.0.1\"";
    // Listed in the order in which Drop reports them, since the first two rows compare its result
    // with this list as it stands.
    const QByteArrayList weakening{
        "--ignore-certificate-errors", "--ignore-certificate-errors-spki-list=AAAA",
        "--auth-server-whitelist=*",   "--auth-negotiate-delegate-whitelist=*.example.org",
        "--disable-web-security",      "--allow-running-insecure-content"};
    // The remote-debugging switch stays: Drop leaves it to the separate removal tested above.
    QTest::newRow("every one in the variable, among others")
        << "--disable-gpu " + weakening.join(' ') + " " + rules + " --remote-debugging-port=9000"
        << QByteArrayList{} << "--disable-gpu " + rules + " --remote-debugging-port=9000"
        << QByteArrayList{} << weakening;
    QTest::newRow("every one after the mark, among others")
        << QByteArray() << QByteArrayList{"--webEngineArgs", "--disable-gpu"} + weakening
        << QByteArray() << QByteArrayList{"--webEngineArgs", "--disable-gpu"} << weakening;
    // The report goes by switch, not by position: --disable-web-security stands second in the
    // variable but is reported last. The "*" after the space is an argument of its own and stays.
    QTest::newRow("one dash, quoted, values after a space")
        << QByteArray("-ignore-certificate-errors \"--disable-web-security\" "
                      "--auth-server-whitelist *")
        << QByteArrayList{} << QByteArray("*") << QByteArrayList{}
        << QByteArrayList{"-ignore-certificate-errors", "--auth-server-whitelist",
                          "--disable-web-security"};
    // The command line is cleared although a set variable keeps the runtime from reading it. The
    // variable's switch is reported last, so the order by switch holds across both places.
    QTest::newRow("in both places at once")
        << QByteArray("--allow-running-insecure-content")
        << QByteArrayList{"--webEngineArgs", "--disable-web-security"} << QByteArray("")
        << QByteArrayList{"--webEngineArgs"}
        << QByteArrayList{"--disable-web-security", "--allow-running-insecure-content"};
    QTest::newRow("before the mark, after a bare --, or inside a value: not the runtime's")
        << QByteArray()
        << QByteArrayList{"--disable-web-security", "--webEngineArgs",
                          "--user-agent=--ignore-certificate-errors", "--",
                          "--ignore-certificate-errors"}
        << QByteArray()
        << QByteArrayList{"--disable-web-security", "--webEngineArgs",
                          "--user-agent=--ignore-certificate-errors", "--",
                          "--ignore-certificate-errors"}
        << QByteArrayList{};
    // "allowlist" is a different name from "whitelist", so that switch stays even with the same
    // value.
    QTest::newRow("names that only contain one")
        << QByteArray("--no-ignore-certificate-errors --xdisable-web-security "
                      "--auth-server-allowlist=*")
        << QByteArrayList{}
        << QByteArray("--no-ignore-certificate-errors --xdisable-web-security "
                      "--auth-server-allowlist=*")
        << QByteArrayList{} << QByteArrayList{};
  }

  void weakeningSwitchesGo() {
    QFETCH(QByteArray, flags);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, keptFlags);
    QFETCH(QByteArrayList, keptArguments);
    QFETCH(QByteArrayList, dropped);
    // A null array means unset and an empty one means set but empty; isEmpty() could not tell
    // these apart.
    if (flags.isNull())
      qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    else
      qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    TCommandLine commandLine(arguments);
    QCOMPARE(commandLine.DropWeakeningSwitches(), dropped);
    // Dropping the last switch must leave the variable set, and an unset one must stay unset,
    // because its mere presence decides whether the runtime reads the command line.
    QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"), !flags.isNull());
    // A null and an empty array compare equal, so this checks the text only.
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), keptFlags);
    QCOMPARE(commandLine.Arguments(), keptArguments);
  }
};

// No application object is made, so only the arguments built in TCommandLine are at stake, not
// those of the test itself.
QTEST_APPLESS_MAIN(TestChromiumFlags)
#include "tst_chromiumflags.moc"
