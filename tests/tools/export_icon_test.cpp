// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The theme's icons, as export_icon writes them: each size is one of the
// window icon's pictures enlarged pixel for pixel by a whole factor and
// centred on a transparent square, and the SVG draws the large picture's
// pixels exactly. The icons the package installs are committed, and are
// what export_icon makes.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Small = QStringLiteral(ICON_FOLDER "/brelune_16.xpm");
const QString Large = QStringLiteral(ICON_FOLDER "/brelune_32.xpm");

// Runs the tool with the size, the output path and both pictures, small first. The result is true
// only if the tool finished within QProcess's default wait, exited normally and returned code 0,
// so a crash or a hang counts as a failure.
bool exportIcon(const QString &size, const QString &output)
{
    QProcess tool;
    tool.start(QStringLiteral(EXPORT_ICON), { size, output, Small, Large });
    return tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

// Both the pictures and the exported PNG are converted to ARGB32, so pixel() gives comparable QRgb
// values, alpha included, whatever format each file loads in.
QImage picture(const QString &path)
{
    return QImage(path, "XPM").convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class ExportIconTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a size with the picture it is drawn from and its whole enlargement factor.
    // Rows whose names mention a margin are the ones where the enlarged picture is smaller than
    // the square.
    void sizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("factor");
        QTest::newRow("16") << 16 << Small << 1;
        QTest::newRow("22, with a margin") << 22 << Small << 1;
        QTest::newRow("24, with a margin") << 24 << Small << 1;
        QTest::newRow("32") << 32 << Large << 1;
        QTest::newRow("48, the small one tripled") << 48 << Small << 3;
        QTest::newRow("64, the large one doubled") << 64 << Large << 2;
        QTest::newRow("128") << 128 << Large << 4;
        QTest::newRow("256") << 256 << Large << 8;
    }

    void sizes()
    {
        QFETCH(int, size);
        QFETCH(QString, source);
        QFETCH(int, factor);
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(exportIcon(QString::number(size), output));
        const QImage icon = QImage(output, "PNG").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const QImage drawing = picture(source);
        // The margin is the same on every side. If the small picture is 16 pixels wide, the 22 row
        // gives (22 - 16) / 2 = 3, and the 48 row gives (48 - 3 * 16) / 2 = 0.
        const int margin = (size - factor * drawing.width()) / 2;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Integer division truncates toward zero, so just left of the margin (x - margin)
                // / factor is still 0. That is why the inside test checks x >= margin itself
                // rather than relying on px.
                const int px = (x - margin) / factor;
                const int py = (y - margin) / factor;
                const bool inside
                    = x >= margin && y >= margin && px < drawing.width() && py < drawing.height();
                // Every pixel outside the drawn picture must be fully transparent, with its colour
                // bits zero as well.
                const QRgb expected = inside ? drawing.pixel(px, py) : qRgba(0, 0, 0, 0);
                // The test stops at the first wrong pixel and shows both values as eight hex
                // digits.
                if (icon.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(icon.pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
            }
        }
    }

    // The SVG's squares, painted back, are the large picture.
    void scalable()
    {
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("icon.svg"));
        QVERIFY(exportIcon(QStringLiteral("scalable"), output));
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.startsWith(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"")));
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 32 32\"")));
        QVERIFY(svg.trimmed().endsWith(QStringLiteral("</svg>")));

        QImage painted(32, 32, QImage::Format_ARGB32);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        // Only rects with this exact attribute order and an opaque, lowercase six-digit colour
        // match. It is static so it is compiled once.
        static const QRegularExpression rect(
            QStringLiteral("<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\" "
                           "fill=\"(#[0-9a-f]{6})\"/>"));
        int count = 0;
        for (const QRegularExpressionMatch &match : rect.globalMatch(svg)) {
            painter.fillRect(match.captured(1).toInt(), match.captured(2).toInt(),
                             match.captured(3).toInt(), match.captured(4).toInt(),
                             QColor(match.captured(5)));
            ++count;
        }
        painter.end();
        // Counting every "<rect" catches squares the pattern skipped, for example ones with other
        // attributes. Without this check, the painted comparison could pass while the SVG holds
        // squares it never painted.
        QCOMPARE(svg.count(QStringLiteral("<rect")), count);
        // Pixels no square covers stay transparent, so they must be transparent in the large
        // picture too.
        QCOMPARE(painted, picture(Large));
    }

    // Pixel for pixel for the PNG files, whose bytes depend on the PNG
    // writer; byte for byte for the SVG file, which the tool writes itself.
    void committed_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("name");
        // These sizes must match the rows of sizes_data and the list in
        // committedFolderHoldsTheIconsOnly.
        for (const char *size : { "16", "22", "24", "32", "48", "64", "128", "256" })
            QTest::newRow(size) << QString::fromLatin1(size)
                                << QStringLiteral("icon-%1.png").arg(QLatin1String(size));
        QTest::newRow("scalable") << QStringLiteral("scalable") << QStringLiteral("icon.svg");
    }

    void committed()
    {
        QFETCH(QString, size);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString output = folder.filePath(name);
        QVERIFY(exportIcon(size, output));
        const QString kept = QStringLiteral(COMMITTED_ICONS "/") + name;
        if (name.endsWith(QStringLiteral(".png"))) {
            const QImage made = QImage(output, "PNG");
            QVERIFY(!made.isNull());
            // Both images are decoded and converted before comparing, so differences in PNG
            // encoding do not matter.
            QCOMPARE(QImage(kept, "PNG").convertToFormat(QImage::Format_ARGB32),
                     made.convertToFormat(QImage::Format_ARGB32));
        } else {
            QFile made(output);
            QFile committedFile(kept);
            QVERIFY(made.open(QIODevice::ReadOnly));
            QVERIFY(committedFile.open(QIODevice::ReadOnly));
            // The SVG has to match the committed file exactly, whitespace included.
            QCOMPARE(committedFile.readAll(), made.readAll());
        }
    }

    // No icon is left over from a size the theme no longer has.
    void committedFolderHoldsTheIconsOnly()
    {
        QStringList expected = { QStringLiteral("icon.svg") };
        for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
            expected << QStringLiteral("icon-%1.png").arg(size);
        // Sorting by name keeps the expected list in the order that entryList returns with
        // QDir::Name.
        expected.sort();
        QCOMPARE(QDir(QStringLiteral(COMMITTED_ICONS)).entryList(QDir::Files, QDir::Name), expected);
    }

    void unknownSize()
    {
        QTemporaryDir folder;
        // Neither a size outside the table nor a word is accepted. The tool must fail on both
        // rather than write some default size.
        QVERIFY(!exportIcon(QStringLiteral("8"), folder.filePath(QStringLiteral("icon.png"))));
        QVERIFY(!exportIcon(QStringLiteral("big"), folder.filePath(QStringLiteral("icon.png"))));
    }
};

QTEST_GUILESS_MAIN(ExportIconTest)

#include "export_icon_test.moc"
