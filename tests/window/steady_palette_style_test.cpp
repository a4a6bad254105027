// Controls are drawn with one palette object per set of colours, so that the
// names of the bevels the style caches stay the same from one exercise to the
// next, however often the window's colour changes.

#include "steady_palette_style.h"

#include "window_driver.h"

#include <QCommonStyle>
#include <QPainter>
#include <QStyleOption>

#include <set>

namespace {

// Notes the serial of each palette that the buttons' bevels are drawn with.
class RecordingStyle : public QCommonStyle {
public:
    std::set<qint64> &serials;

    explicit RecordingStyle(std::set<qint64> &serials) : serials(serials) { }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand)
            serials.insert(option->palette.cacheKey());
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
};

qint64 drawnWith(QStyle &style, std::set<qint64> &serials, const QPalette &palette)
{
    serials.clear();
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyleOptionButton option;
    option.rect = image.rect();
    option.palette = palette;
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    // The option is given back its own palette.
    return serials.size() == 1 && option.palette.cacheKey() == palette.cacheKey() ? *serials.begin()
                                                                                  : -1;
}

} // namespace

class SteadyPaletteStyleTest : public QObject {
    Q_OBJECT

private slots:
    void sameColoursSamePalette()
    {
        std::set<qint64> serials;
        SteadyPaletteStyle style(new RecordingStyle(serials));
        const QPalette yellow(Qt::yellow), yellowAgain(Qt::yellow), blue(Qt::blue);
        QVERIFY(yellow.cacheKey() != yellowAgain.cacheKey());

        const qint64 first = drawnWith(style, serials, yellow);
        QVERIFY(first != -1);
        QCOMPARE(drawnWith(style, serials, yellowAgain), first);
        const qint64 other = drawnWith(style, serials, blue);
        QVERIFY(other != -1 && other != first);
        QCOMPARE(drawnWith(style, serials, QPalette(Qt::blue)), other);
    }

    void exercisesAddNoPalettes_data()
    {
        QTest::addColumn<bool>("steady");
        QTest::newRow("as the program draws") << true;
        QTest::newRow("the style alone, for comparison") << false;
    }

    void exercisesAddNoPalettes()
    {
        QFETCH(bool, steady);
        std::set<qint64> serials;
        auto *recording = new RecordingStyle(serials);
        QApplication::setStyle(steady ? static_cast<QStyle *>(new SteadyPaletteStyle(recording))
                                      : recording);
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        const auto exercise = [&pupil] {
            pupil.question(5, { 2, 3 });
            QVERIFY(pupil.click("Command6"));
            QVERIFY(pupil.answer(5));
            QVERIFY(pupil.click("Command7"));
            // Every control repaints in its new colours.
            QCoreApplication::processEvents();
        };
        exercise();
        const std::size_t afterOne = serials.size();
        for (int i = 0; i < 5; ++i)
            exercise();
        if (steady)
            QCOMPARE(serials.size(), afterOne);
        else
            QVERIFY(serials.size() > afterOne);
    }
};

QTEST_MAIN(SteadyPaletteStyleTest)
#include "steady_palette_style_test.moc"
