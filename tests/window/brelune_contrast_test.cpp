// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the window reads on what is behind it, in a light and in a
// dark colour scheme, in every phase of an exercise: a contrast of at least
// 4.5 to 1 between the pixels of the text and the background, as drawn.
// The dark scheme arrives while the window runs, as a desktop hands a
// program its new palette when the user changes scheme, and is there from
// the start for a window opened afterwards. The option circles
// and the cells' borders stand out in the dark scheme at least as they do in
// the light one. ctest runs this file at the scales 1, 1.5 and 2.

#include "contrast.h"

#include "window_driver.h"

#include <QAction>
#include <QStyle>
#include <QStyleOption>

#include <map>

namespace {

// A dark scheme as desktops give it (GNOME's Adwaita dark), light text on
// dark grounds.
QPalette darkScheme()
{
    const QColor window(0x35, 0x35, 0x35), text(0xee, 0xee, 0xec), base(0x2d, 0x2d, 0x2d);
    QPalette dark(window);
    for (const auto group : { QPalette::Active, QPalette::Inactive }) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    const QColor faded(0x91, 0x91, 0x90);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    dark.setColor(QPalette::Disabled, QPalette::Text, faded);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, faded);
    return dark;
}

// How well the drawn pixels of an area stand out from its background: the
// colour most of the area has. The ink is the pixel farthest from it, which
// a glyph's stem or a line of one screen pixel reaches in full.
struct Reading {
    QColor background;
    QColor ink;
    double ratio = 0;
};

Reading readArea(const QImage &shown, const QRect &area)
{
    const qreal scale = shown.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale)
                             .toAlignedRect()
                             .intersected(shown.rect());
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shown.pixel(x, y)];
    }
    Reading reading;
    if (counts.empty())
        return reading;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto &a, auto &b) { return a.second < b.second; });
    reading.background = QColor::fromRgb(most->first);
    reading.ink = reading.background;
    reading.ratio = 1;
    for (const auto &[pixel, count] : counts) {
        const double ratio = ContrastRatio(QColor::fromRgb(pixel), reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.ink = QColor::fromRgb(pixel);
        }
    }
    return reading;
}

// Where a control shows its text: inside a box's frame, and its margins
// next to the frame's shading; a frame's caption; all of a label.
QRect textArea(QWidget *control)
{
    if (qobject_cast<QLineEdit *>(control)) {
        const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return control->rect().marginsRemoved(QMargins(frame + 1, frame + 2, frame + 1, frame + 2));
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, frame);
    }
    return control->rect();
}

QString textOf(QWidget *control)
{
    if (const auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (const auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    return qobject_cast<QLabel *>(control)->text();
}

// The phases of an exercise, each reached by a pupil's clicks from a new
// window, whose pupil has typed a name.
const QStringList phases
    = { "start-up", "settings open", "question", "wrong answer", "right answer", "finished" };

bool reach(WindowDriver &pupil, const QString &phase)
{
    pupil.dialogs.Answer({ QStringLiteral("Zoé") });
    pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
    pupil.tick();
    if (phase == "start-up")
        return true;
    if (phase == "settings open")
        return pupil.click("Command5");
    pupil.question(5, { 2, 3 });
    if (!pupil.click("Command6"))
        return false;
    pupil.tick();
    if (phase == "question")
        return true;
    if (!pupil.answer(4))
        return false;
    if (phase == "wrong answer")
        return true;
    if (!pupil.answer(5))
        return false;
    if (phase == "right answer")
        return true;
    return pupil.click("Command7");
}

const QStringList textControls = {
    "Text1",     "Text2",     "Text3",  "Text5",     "Text6",     "Text7",     "Text8",
    "Label1(1)", "Label2(1)", "Label5", "Label4(0)", "Label4(1)", "Label4(2)", "Label4(3)",
    "Label1(0)", "Label2(0)", "Label3", "Frame1",    "Frame2",    "Frame3",
};

// Each text showing, by name, read as drawn.
std::map<QString, Reading> readTexts(const WindowDriver &pupil)
{
    std::map<QString, Reading> readings;
    for (const QString &name : textControls) {
        QWidget *control = pupil.find(name);
        if (!control->isVisible() || textOf(control).trimmed().isEmpty())
            continue;
        readings[name] = readArea(control->grab().toImage(), textArea(control));
    }
    return readings;
}

// The drawings that are not text: each option's circle against the panel,
// each showing cell's border against the window.
std::map<QString, double> readMarks(const WindowDriver &pupil)
{
    std::map<QString, double> ratios;
    for (QRadioButton *option : BreluneProbe::Options(*pupil.window)) {
        if (!option->isVisible())
            continue;
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect circle
            = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        const QImage shown = option->grab().toImage();
        const QColor panel = readArea(shown, option->rect()).background;
        const Reading reading = readArea(shown, circle);
        ratios[option->objectName() + " circle"]
            = std::max(reading.ratio, ContrastRatio(reading.background, panel));
    }
    const QColor window = pupil.find<ClientArea>(QStringLiteral("client"))->Colour();
    for (QLabel *cell : BreluneProbe::Cells(*pupil.window)) {
        if (!cell->isVisible())
            continue;
        const QImage shown = cell->grab().toImage();
        const QColor border = shown.pixelColor(0, shown.height() / 2);
        ratios[cell->objectName() + " border"] = ContrastRatio(border, window);
    }
    return ratios;
}

} // namespace

class BreluneContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { light = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(light); }

    // The measure itself, on colours whose ratios are known.
    void contrastRatio()
    {
        QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(ContrastRatio(Qt::white, Qt::black) * 100), 2100);
        QCOMPARE(qRound(ContrastRatio(QColor(255, 0, 0), Qt::black) * 100), 525);
        QCOMPARE(qRound(ContrastRatio(QColor(0, 0, 255), Qt::white) * 100), 859);
        QCOMPARE(ContrastRatio(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35)), 1.0);
        QCOMPARE(ReadableTextOn(QColor(0, 255, 0)), QColor(Qt::black));
        QCOMPARE(ReadableTextOn(QColor(0, 0, 255)), QColor(Qt::white));
    }

    void readableInEachPhase_data()
    {
        QTest::addColumn<QString>("phase");
        for (const QString &phase : phases)
            QTest::newRow(qPrintable(phase)) << phase;
    }

    // Every text showing reads at 4.5 to 1 or better in the light scheme,
    // then in the dark one that replaces it while the window runs, and in a
    // window opened in the dark scheme; what is not text stands out in the
    // dark scheme at least as in the light one, or at 3 to 1.
    void readableInEachPhase()
    {
        QFETCH(QString, phase);
        QStringList unreadable;
        std::map<QString, double> lightMarks;
        const auto read = [&](const WindowDriver &pupil, const QString &scheme) {
            for (const auto &[name, reading] : readTexts(pupil)) {
                qInfo("%s | %s | %s | %.2f (%s on %s)", qPrintable(name), qPrintable(phase),
                      qPrintable(scheme), reading.ratio, qPrintable(reading.ink.name()),
                      qPrintable(reading.background.name()));
                if (reading.ratio < ReadableContrast)
                    unreadable << QStringLiteral("%1 in the %2 scheme: %3")
                                      .arg(name, scheme)
                                      .arg(reading.ratio, 0, 'f', 2);
            }
            for (const auto &[name, ratio] : readMarks(pupil)) {
                qInfo("%s | %s | %s | %.2f", qPrintable(name), qPrintable(phase),
                      qPrintable(scheme), ratio);
                if (scheme == "light")
                    lightMarks[name] = ratio;
                else if (ratio < std::min(lightMarks[name], 3.0) - 0.01)
                    unreadable << QStringLiteral("%1 in the %2 scheme: %3 against %4")
                                      .arg(name, scheme)
                                      .arg(ratio, 0, 'f', 2)
                                      .arg(lightMarks[name], 0, 'f', 2);
            }
        };

        WindowDriver pupil;
        QVERIFY(pupil.shown);
        QVERIFY(reach(pupil, phase));
        read(pupil, QStringLiteral("light"));
        QApplication::setPalette(darkScheme());
        QCoreApplication::processEvents();
        read(pupil, QStringLiteral("dark"));

        WindowDriver darkPupil;
        QVERIFY(darkPupil.shown);
        QVERIFY(reach(darkPupil, phase));
        read(darkPupil, QStringLiteral("dark from the start"));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

private:
    QPalette light;
};

QTEST_MAIN(BreluneContrastTest)
#include "brelune_contrast_test.moc"
