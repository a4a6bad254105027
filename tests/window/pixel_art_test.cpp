// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own pictures stay sharp at any device pixel ratio: drawn
// twice as large, each pixel becomes a square of its own colour, and nothing
// is smoothed into colours the picture does not have.

#include "graphical_button.h"
#include "picture_box.h"
#include "pixel_art.h"

#include "window_driver.h"

#include <QPainter>

#include <set>

namespace {

// The colours a picture is drawn in, without its transparent pixels.
std::set<QRgb> ownColours(const QImage &picture)
{
    std::set<QRgb> colours;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 0)
                colours.insert(argb.pixel(x, y));
        }
    }
    return colours;
}

// The icon as a control draws it, in a square of the given side, on a
// transparent image of the given device pixel ratio; with smoothing on, as
// the style leaves it on a button's painter, so that a picture scaled by the
// painter would show blended colours.
QImage rendered(const QIcon &icon, int side, qreal ratio)
{
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    icon.paint(&painter, QRect(0, 0, side, side));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class PixelArtTest : public QObject {
    Q_OBJECT

private slots:
    void builtInPictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        const std::pair<const char *, const char *> pictures[] = {
            { "Command6", "traffic_light" }, { "Command7", "stop" },  { "Command1", "hand" },
            { "Command5", "spanner" },       { "window", "brelune" },
        };
        for (const auto &[control, picture] : pictures) {
            for (const int side : { 16, 32 }) {
                for (const qreal ratio : { 1.0, 2.0 }) {
                    QTest::addRow("%s %d at %g", control, side, ratio)
                        << QString::fromLatin1(picture) << side << ratio;
                }
            }
        }
    }

    // Each picture of the window's buttons and the window's icon, drawn at a
    // device pixel ratio of 1 or 2, shows its own pixels, each as a square
    // of the ratio's side: only its own colours, none blended.
    void builtInPictures()
    {
        QFETCH(QString, picture);
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        WindowDriver pupil({ .shown = false });
        const QString control = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0);
        const QIcon icon = control == QLatin1String("window")
            ? pupil.window->windowIcon()
            : pupil.find<GraphicalButton>(control)->icon();

        // The version drawn at the size in device pixels where there is one
        // (32 × 32 for 16 at a ratio of 2), else the one of the size asked.
        const auto version = [&picture](int pixels) {
            return QImage(QStringLiteral(":/icons/%1_%2.xpm").arg(picture).arg(pixels));
        };
        QImage drawn = version(side * static_cast<int>(ratio));
        if (drawn.isNull())
            drawn = version(side);
        QVERIFY(!drawn.isNull());
        const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
        const std::set<QRgb> colours = ownColours(source);
        const QImage image = rendered(icon, side, ratio);
        QCOMPARE(image.size(), QSize(side, side) * ratio);
        const int scale = image.width() / source.width();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 0 || colours.count(pixel) == 1,
                         qPrintable(QStringLiteral("(%1, %2) is %3, not one of the picture's")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor::fromRgba(pixel).name(QColor::HexArgb))));
                const QRgb own = source.pixel(x / scale, y / scale);
                QCOMPARE(qAlpha(pixel) == 0 ? 0u : pixel, qAlpha(own) == 0 ? 0u : own);
            }
        }
    }

    void faces_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : { 1.0, 2.0 }) {
            QTest::addRow("Picture1 at %g", ratio) << "smile" << QColor(0, 255, 0) << ratio;
            QTest::addRow("Picture3 at %g", ratio) << "sad" << QColor(255, 0, 0) << ratio;
        }
    }

    // The face boxes show their pictures in the pictures' own colours on
    // the box's background.
    void faces()
    {
        QFETCH(QString, picture);
        QFETCH(QColor, background);
        QFETCH(qreal, ratio);
        WindowDriver pupil({ .shown = false });
        auto *box = pupil.find<PictureBox>(
            QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0));
        QImage image(box->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        box->render(&image);
        std::set<QRgb> colours
            = ownColours(QImage(QStringLiteral(":/icons/%1_32.xpm").arg(picture)));
        colours.insert(background.rgba());
        const QRect inside = box->contentsRect();
        QCOMPARE(inside.size(), QSize(32, 32));
        for (int y = inside.top() * ratio; y <= inside.bottom() * ratio; ++y) {
            for (int x = inside.left() * ratio; x <= inside.right() * ratio; ++x)
                QVERIFY2(colours.count(image.pixel(x, y)) == 1,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }

    // At a fractional ratio every pixel keeps the same size: a picture drawn
    // at 1.5 is the picture drawn at 3 reduced by half, so its hard edges stay
    // within one device pixel instead of making some pixels twice as wide.
    void fractionalRatio()
    {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 0, qRgb(255, 255, 255));
        const QImage scaled
            = ScalePixelArt(picture, QSize(3, 1)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(scaled.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(qGray(scaled.pixel(1, 0)), 127);
        QCOMPARE(scaled.pixel(2, 0), qRgb(255, 255, 255));
        // Whole ratios repeat each pixel.
        const QImage doubled
            = ScalePixelArt(picture, QSize(4, 2)).convertToFormat(QImage::Format_RGB32);
        for (int y : { 0, 1 }) {
            QCOMPARE(doubled.pixel(1, y), qRgb(0, 0, 0));
            QCOMPARE(doubled.pixel(2, y), qRgb(255, 255, 255));
        }
    }
};

QTEST_MAIN(PixelArtTest)
#include "pixel_art_test.moc"
