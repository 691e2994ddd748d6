#include "tests/support/e2emain.h"

class TestStartup : public QObject {
  Q_OBJECT
private slots:
  void placeholder() {}
};

QUILLMERE_E2E_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
