// SPDX-License-Identifier: MIT
#include "platform/certificates/librarytakeover.h"

#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <dlfcn.h>

namespace {

enum class Answer { LibrarysOwn, Nothing };

// A regular expression, hence the escaped dots and brackets. %1 takes the words on where the name
// is bound, or nothing when it is not bound at all.
const QString InitReadWrite = QStringLiteral(
    "NSS_InitReadWrite%1: the engine would create its certificate database in the home folder "
    "\\(~/\\.pki/nssdb\\) and write to it");
const QString SetPasswordFunc = QStringLiteral(
    "PK11_SetPasswordFunc%1: smart cards and other tokens would never be asked for their PIN");
// The class after "so" lets a version suffix through but stops at the marks that separate parts of
// the message, so the match cannot run on into a second fault.
const QString BoundToTheLibrary =
    QStringLiteral(" to libnss3\\.so[^,;:]*, not to the program's own");

} // namespace

// This executable links the program's code as the program does; stand-ins for the process's
// resolver answer what a build or a library update that breaks the takeover would.
class TestLibraryTakeover : public QObject {
  Q_OBJECT

private slots:
  // With no resolver given, the process's real bindings are checked; an empty string means no
  // fault.
  void theProcessBindsThePrograms() { QCOMPARE(LibraryTakeover::Faults(), QString()); }

  void anotherAnswerIsAFault_data() {
    QTest::addColumn<QStringList>("names"); // answered by the stand-in, the others as the process
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("faults"); // patterns, in order
    QTest::newRow("NSS_InitReadWrite bound to the library's own")
        << QStringList{"NSS_InitReadWrite"} << Answer::LibrarysOwn
        << QStringList{"the process binds " + InitReadWrite.arg(BoundToTheLibrary)};
    QTest::newRow("PK11_SetPasswordFunc bound to the library's own")
        << QStringList{"PK11_SetPasswordFunc"} << Answer::LibrarysOwn
        << QStringList{"the process binds " + SetPasswordFunc.arg(BoundToTheLibrary)};
    QTest::newRow("NSS_InitReadWrite bound to nothing")
        << QStringList{"NSS_InitReadWrite"} << Answer::Nothing
        << QStringList{"nothing in the process defines " + InitReadWrite.arg(QString())};
    // The faults must come in this order, NSS_InitReadWrite first, as the expected text joins them
    // with "; ".
    QTest::newRow("both bound to the library's own")
        << QStringList{"NSS_InitReadWrite", "PK11_SetPasswordFunc"} << Answer::LibrarysOwn
        << QStringList{"the process binds " + InitReadWrite.arg(BoundToTheLibrary),
                       "the process binds " + SetPasswordFunc.arg(BoundToTheLibrary)};
  }

  void anotherAnswerIsAFault() {
    QFETCH(QStringList, names);
    QFETCH(Answer, answer);
    QFETCH(QStringList, faults);
    const QString said = LibraryTakeover::Faults([&](const char *name) -> void * {
      // Names outside the row get the process's real answer, so a fault can come only from the
      // names under test.
      if (!names.contains(QLatin1String(name)))
        return LibraryTakeover::ProcessResolver(name);
      // The next definition after this executable's: the certificate library's own.
      return answer == Answer::LibrarysOwn ? dlsym(RTLD_NEXT, name) : nullptr;
    });
    // Anchored at both ends, so an additional fault or a missing one fails the match. The faults
    // go in unescaped because they are patterns themselves.
    const QRegularExpression expected(
        QStringLiteral("^The program cannot take over the engine's calls into its certificate "
                       "library: %1\\. The executable must export these functions to the "
                       "dynamic linker$")
            .arg(faults.join(QStringLiteral("; "))));
    QVERIFY2(expected.match(said).hasMatch(), qPrintable(said));
  }
};

QTEST_APPLESS_MAIN(TestLibraryTakeover)
#include "tst_librarytakeover.moc"
