// Picture files that are missing or unreadable are replaced by the built-in
// copies, each reported once; a file that is present always wins.

#include "window_driver.h"

#include <QTemporaryDir>

#include <iostream>
#include <sstream>

class BrelunePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void missingAndReplacedPictures()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A teacher's own two-dot face (any format Qt reads), and a broken file.
        QImage red(100, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.filePath(QStringLiteral("img2.gif")), "PNG"));
        QFile broken(folder.filePath(QStringLiteral("img3.gif")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("GIF89a, but not really");
        broken.close();

        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        std::ostringstream reported;
        std::streambuf *standardError = std::cerr.rdbuf(reported.rdbuf());

        {
            WindowDriver pupil;
            pupil.question(5, { 2, 3 });
            QVERIFY(pupil.click("Command6"));
            const auto *first = pupil.find<QLabel>(QStringLiteral("Image1(0)"));
            QCOMPARE(first->pixmap().toImage().pixelColor(50, 50), QColor(Qt::red));
            QCOMPARE(pupil.cells(), QStringLiteral("?/2 img3/3"));
            QVERIFY(pupil.answer(5));
            QCOMPARE(pupil.cells(),
                     QStringLiteral("b/Bravo ! r/Bravo ! a/Bravo ! v/Bravo ! o/Bravo ! !/Bravo !"));
            pupil.random.Add({ 0.4 });
            QVERIFY(pupil.click("Command1"));
            QCOMPARE(pupil.cells(), QStringLiteral("?/2 img3/3"));
        }

        std::cerr.rdbuf(standardError);
        QDir::setCurrent(previous);
        const QStringList lines
            = QString::fromStdString(reported.str()).split('\n', Qt::SkipEmptyParts);
        QStringList named;
        for (const QString &line : lines)
            named << line.section('"', 1, 1);
        QCOMPARE(named,
                 QStringList({ "img3.gif", "b.gif", "r.gif", "a.gif", "v.gif", "o.gif", "!.gif" }));
    }
};

QTEST_MAIN(BrelunePicturesTest)
#include "brelune_pictures_test.moc"
