// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a pupil sees reads on what is behind it, in a light and in a
// dark colour scheme, in every phase of an exercise: a contrast of at least
// 4.5 to 1 between the pixels of the text and the background, as drawn. The
// texts are the boxes', labels' and frames' and the buttons' captions, the
// enabled answers' and the disabled ones', the options' captions, the menus,
// a tooltip and each dialog. The dark scheme arrives while the window runs,
// as a desktop hands a program its new palette when the user changes scheme,
// and is there from the start for a window opened afterwards. The option
// circles and the cells' borders stand out in the dark scheme at least as
// they do in the light one, or at 3 to 1. ctest runs this file at the scales
// 1, 1.5 and 2.

#include "contrast.h"

#include "window_driver.h"

#include "dialogs.h"
#include "graphical_button.h"
#include "option_group.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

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

// What is not text stands out from 3 to 1 (a drawing or a control's
// edge), as the guidelines ask.
constexpr double markContrast = 3.0;

// Where a button draws its caption: inside its bevel, under its picture for
// a button that shows one.
QRect captionArea(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect inside
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!qobject_cast<GraphicalButton *>(button))
        return inside;
    const int caption = button->fontMetrics().height();
    const int picture = button->iconSize().height();
    const int top = std::min(inside.top() + (inside.height() - picture - caption) / 2,
                             inside.bottom() + 1 - caption - picture);
    return QRect(inside.left(), top + picture, inside.width(), caption);
}

// Where a control shows its text: inside a box's frame, and its margins
// next to the frame's shading; a frame's caption; a button's caption; an
// option's caption, beside its circle; all of a label.
QRect textArea(QWidget *control)
{
    if (auto *button = qobject_cast<QPushButton *>(control))
        return captionArea(button);
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton style;
        style.initFrom(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    }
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
    if (const auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    return qobject_cast<QLabel *>(control)->text();
}

// A text's reading, with where it was read and what it must reach.
struct Text {
    QString name;
    Reading reading;
    double needed = ReadableContrast;
};

// Each text showing in a window or a dialog: its text boxes, labels,
// frames' captions and buttons, by the names given, or by their texts.
std::vector<Text> readShownTexts(const QList<QWidget *> &controls)
{
    std::vector<Text> texts;
    for (QWidget *control : controls) {
        if (!control->isVisible() || textOf(control).trimmed().isEmpty())
            continue;
        const QString name
            = control->objectName().isEmpty() || control->objectName().startsWith("qt_")
            ? textOf(control).section('\n', 0, 0).left(30)
            : control->objectName();
        texts.push_back({ name, readArea(control->grab().toImage(), textArea(control)) });
    }
    return texts;
}

// The controls of a dialog that show a text.
QList<QWidget *> textsOf(QWidget *dialog)
{
    QList<QWidget *> controls;
    for (QWidget *control : dialog->findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(control) || qobject_cast<QLineEdit *>(control)
            || qobject_cast<QPushButton *>(control))
            controls << control;
    }
    return controls;
}

// The menu bar's titles and each menu's entries, each menu opened in turn.
std::vector<Text> readMenus(QMainWindow *window)
{
    std::vector<Text> texts;
    QMenuBar *bar = window->menuBar();
    const QImage shownBar = bar->grab().toImage();
    for (QAction *title : bar->actions()) {
        texts.push_back(
            { "menu bar " + title->text(), readArea(shownBar, bar->actionGeometry(title)) });
        QMenu *menu = title->menu();
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        if (!QTest::qWaitForWindowExposed(menu))
            qFatal("the menu %s did not open", qPrintable(title->text()));
        const QImage shownMenu = menu->grab().toImage();
        for (QAction *entry : menu->actions())
            texts.push_back(
                { "menu " + entry->text(), readArea(shownMenu, menu->actionGeometry(entry)) });
        menu->hide();
    }
    return texts;
}

// A control's tooltip, shown as when the pointer rests on it.
Reading readTooltip(QWidget *control)
{
    QToolTip::showText(control->mapToGlobal(control->rect().center()), control->toolTip(), control);
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    if (!tip)
        qFatal("no tooltip showed");
    const Reading reading = readArea(tip->grab().toImage(), tip->rect());
    QToolTip::hideText();
    return reading;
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

// How the desktop's own disabled button shows a caption: a plain button of
// the same size, font and caption, drawn by the style alone.
double desktopDisabledCaption(QPushButton *button)
{
    QPushButton plain(button->text());
    plain.setFont(button->font());
    plain.resize(button->size());
    plain.setEnabled(false);
    return readArea(plain.grab().toImage(), captionArea(&plain)).ratio;
}

// Each text of the window showing, by name, read as drawn: every text box,
// label, frame, button and option, answers included. A disabled button
// shows its caption fainter (disabled_look_test), in the desktop's colours
// for disabled text, which the guidelines leave free: it must stand out as
// a drawing does, at 3 to 1, or as much as the desktop's own disabled
// button does where that is less.
std::vector<Text> readTexts(const WindowDriver &pupil)
{
    QList<QWidget *> controls;
    for (QWidget *control : pupil.window->findChildren<QWidget *>()) {
        if (control->objectName().startsWith("qt_") || qobject_cast<QMenuBar *>(control))
            continue;
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QLabel *>(control)
            || qobject_cast<QAbstractButton *>(control)
            || (qobject_cast<QGroupBox *>(control) && !qobject_cast<OptionGroup *>(control)))
            controls << control;
    }
    std::vector<Text> texts = readShownTexts(controls);
    for (Text &text : texts) {
        auto *button = qobject_cast<QPushButton *>(pupil.find(text.name));
        if (button && !button->isEnabled())
            text.needed = std::min(markContrast, desktopDisabledCaption(button) - 0.05);
    }
    return texts;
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
    // window opened in the dark scheme; a disabled control's caption at 3 to
    // 1. What is not text stands out in the dark scheme at least as in the
    // light one, or at 3 to 1; a mark that only the dark scheme shows, at 3
    // to 1.
    void readableInEachPhase()
    {
        QFETCH(QString, phase);
        QStringList unreadable;
        std::map<QString, double> lightMarks;
        int texts = 0;
        const auto read = [&](const WindowDriver &pupil, const QString &scheme) {
            for (const Text &text : readTexts(pupil)) {
                ++texts;
                qInfo("%s | %s | %s | %.2f (%s on %s), needs %.2f", qPrintable(text.name),
                      qPrintable(phase), qPrintable(scheme), text.reading.ratio,
                      qPrintable(text.reading.ink.name()),
                      qPrintable(text.reading.background.name()), text.needed);
                if (text.reading.ratio < text.needed)
                    unreadable << QStringLiteral("%1 in the %2 scheme: %3")
                                      .arg(text.name, scheme)
                                      .arg(text.reading.ratio, 0, 'f', 2);
            }
            for (const auto &[name, ratio] : readMarks(pupil)) {
                qInfo("%s | %s | %s | %.2f", qPrintable(name), qPrintable(phase),
                      qPrintable(scheme), ratio);
                if (scheme == "light") {
                    lightMarks[name] = ratio;
                    continue;
                }
                const auto seen = lightMarks.find(name);
                const double needed = seen == lightMarks.end()
                    ? markContrast
                    : std::min(seen->second, markContrast);
                if (ratio < needed - 0.01)
                    unreadable << QStringLiteral("%1 in the %2 scheme: %3 against %4")
                                      .arg(name, scheme)
                                      .arg(ratio, 0, 'f', 2)
                                      .arg(needed, 0, 'f', 2);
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
        QVERIFY(texts > 0);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    void menusTooltipAndDialogs_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The menus, a tooltip and each dialog read at 4.5 to 1 or better: the
    // name, help and about boxes, both bounds' entries and an "Attention !"
    // message.
    void menusTooltipAndDialogs()
    {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkScheme());
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        QVERIFY(pupil.shown);

        std::vector<Text> texts = readMenus(pupil.window.get());
        texts.push_back({ "tooltip", readTooltip(pupil.find(QStringLiteral("Command6"))) });
        QVERIFY(pupil.click("Command5"));
        const QStringList titles = WalkThroughDialogs(pupil, [&texts](QWidget &dialog) {
            for (Text &text : readShownTexts(textsOf(&dialog))) {
                text.name = dialog.windowTitle() + ": " + text.name;
                texts.push_back(text);
            }
        });
        // The name, help and about boxes, both entries, and the maximum's
        // two corrections of 40 and the minimum's one.
        QCOMPARE(titles.size(), 8);
        QCOMPARE(titles.count(QStringLiteral("Attention !")), 3);

        QStringList unreadable;
        for (const Text &text : texts) {
            qInfo("%s | %s | %.2f (%s on %s)", qPrintable(text.name), dark ? "dark" : "light",
                  text.reading.ratio, qPrintable(text.reading.ink.name()),
                  qPrintable(text.reading.background.name()));
            if (text.reading.ratio < text.needed)
                unreadable << QStringLiteral("%1: %2").arg(text.name).arg(text.reading.ratio, 0,
                                                                          'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

private:
    QPalette light;
};

QTEST_MAIN(BreluneContrastTest)
#include "brelune_contrast_test.moc"
