#include "brelune.h"

#include <QtTest>

class BreluneLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The client area is 7044 × 5544 twips at the screen's resolution.
    void clientAreaHasTheLayoutSize()
    {
        Brelune window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QWidget *client = window.centralWidget();
        QVERIFY(client);
        const double dpi = window.logicalDpiX();
        QCOMPARE(client->width(), qRound(7044 * dpi / 1440));
        QCOMPARE(client->height(), qRound(5544 * window.logicalDpiY() / 1440.0));
        if (dpi == 96) {
            QCOMPARE(client->size(), QSize(470, 370));
        }
    }

    void captionAndBackground()
    {
        Brelune window;
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Brelune CP")));
        QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(window.centralWidget()->autoFillBackground());
    }
};

QTEST_MAIN(BreluneLayoutTest)
#include "brelune_layout_test.moc"
