// How the program prepares the display before the application starts.

#include "display.h"

#include <QtTest>

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    // The window is drawn through the X connection unless the user chose
    // otherwise: a value already set stands, an empty one included.
    void sharedMemory_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("unset") << false << QByteArray() << QByteArray("1");
        QTest::newRow("shared memory on") << true << QByteArray("0") << QByteArray("0");
        QTest::newRow("already off") << true << QByteArray("1") << QByteArray("1");
        QTest::newRow("empty") << true << QByteArray("") << QByteArray("");
    }

    void sharedMemory()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (set)
            qputenv("QT_XCB_NO_MITSHM", before);
        else
            qunsetenv("QT_XCB_NO_MITSHM");
        PrepareDisplay();
        QVERIFY(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), after);
    }
};

QTEST_APPLESS_MAIN(DisplayTest)

#include "display_test.moc"
