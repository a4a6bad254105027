// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphical_button.h"
#include "picture_box.h"

#include "window_driver.h"

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QStyle>

namespace {

// The colour the client area shows where no control ever stands: left of
// " Suite  ", between the graph and the settings panel.
QColor clientColour(const QMainWindow &window)
{
    // The grab is measured in device pixels, so the logical point is scaled by the device pixel
    // ratio: at ratio 2 it reads (160, 400). At (80, 200) the point lies below Picture2 (which
    // ends at y 169), left of Command1 (which starts at x 104) and above Frame1 (which starts at y
    // 216).
    const QImage shown = window.centralWidget()->grab().toImage();
    return shown.pixelColor(QPoint(80, 200) * shown.devicePixelRatio());
}

// The kind of control, as the layout names it.
QString kindOf(const QWidget *control)
{
    // The casts run from the most specific class to the most general, and the first match names
    // the kind. A picture box and an image box must therefore be told apart before the plain
    // QLabel test.
    if (qobject_cast<const GraphicalButton *>(control))
        return QStringLiteral("graphical button");
    if (qobject_cast<const QPushButton *>(control))
        return QStringLiteral("button");
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->isReadOnly() ? QStringLiteral("read-only text box")
                                 : QStringLiteral("text box");
    // inherits() matches the class name along the meta-object chain, so no header is needed for
    // it. It comes before the QGroupBox cast so that an option group keeps its own kind and isn't
    // reported as a frame.
    if (control->inherits("OptionGroup"))
        return QStringLiteral("option group");
    if (qobject_cast<const QGroupBox *>(control))
        return QStringLiteral("frame");
    if (qobject_cast<const QRadioButton *>(control))
        return QStringLiteral("option");
    if (qobject_cast<const PictureBox *>(control))
        return QStringLiteral("picture box");
    // A QLabel that scales its contents counts as an image box. Every other QLabel counts as a
    // label.
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->hasScaledContents() ? QStringLiteral("image box") : QStringLiteral("label");
    // No row in the tables expects "?", so a control of an unlisted class fails its kind
    // comparison.
    return QStringLiteral("?");
}

// Text that the pupil sees on a control, taken according to its class. QAbstractButton covers push
// buttons, graphical buttons and options alike. For a text box this is its content, which is why
// Text1 expects "0". Controls of any other class give an empty string, which compares equal to the
// tables' null `none`.
QString captionOf(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return QString();
}

// findChild searches all descendants, so controls inside frames and the option group are found
// too. It returns null when no object has the name, and callers such as controlsAfterStartUp
// verify that before using the result.
QWidget *control(const Brelune &window, const QString &name)
{
    return window.findChild<QWidget *>(name);
}

} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data fills rows for the
// slot of the same name without the suffix, and that slot then runs once per row.
class BreluneLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase before every other test function, and if it fails no other test
    // function runs. That keeps the pixel geometry checks from running on a screen whose scale
    // differs from the tables'.
    void initTestCase()
    {
        // The layout tables give pixels at 96 dots per inch.
        WindowDriver pupil({ .shown = false });
        QCOMPARE(pupil.window->logicalDpiX(), 96);
        QCOMPARE(pupil.window->logicalDpiY(), 96);
    }

    // Each row is named after the control's object name, and controlsAfterStartUp reads that name
    // back as the data tag to find the control.
    void controlsAfterStartUp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");

        // The lambda turns the compact arguments into one test row, converting the UTF-8 kind and
        // parent names to QString so that they compare with kindOf() and objectName().
        const auto row
            = [](const char *name, const char *kind, const char *parent, QRect place, bool visible,
                 bool enabled, const QString &caption, const QString &toolTip) {
                  QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(parent)
                                      << place << visible << enabled << caption << toolTip;
              };
        const QString none;
        // clang-format off
        row("Picture1", "picture box", "client", { 16, 176, 36, 36 }, false, true, none, "Bravo !");
        row("Picture3", "picture box", "client", { 16, 176, 36, 36 }, false, true, none, "Erreur !  recompte...");
        // Apart from the answer buttons above 12, Command7 is the only control here that starts
        // disabled.
        row("Command7", "graphical button", "client", { 400, 56, 65, 33 }, true, false, none, "Cliquer ici pour finir l'exercice.");
        row("Text5", "read-only text box", "client", { 320, 24, 65, 53 }, true, true, none, "Réponse du joueur.");
        row("Command6", "graphical button", "client", { 400, 8, 65, 49 }, true, true, "Commencer", "Cliquer ici pour commencer.");
        row("Frame3", "frame", "client", { 88, 0, 385, 89 }, true, true, "Résultats", none);
        // Frame2 holds the answer grid generated below. It is hidden until a question is asked.
        row("Frame2", "frame", "client", { 136, 216, 329, 145 }, false, true, "Réponse:", "Cliquer sur un nombre pour répondre.");
        row("Text4", "text box", "client", { 8, 184, 41, 19 }, false, true, none, none);
        // Text2 and Text1 show the range bounds 12 and 0, which match the enabled answers 0 to 12
        // in the grid.
        row("Text2", "read-only text box", "client", { 72, 248, 57, 25 }, true, true, "12", "Plus grand nombre à utiliser");
        row("Text1", "read-only text box", "client", { 16, 248, 57, 25 }, true, true, "0", "Plus petit nombre à utiliser.");
        // Command1 spans x 104 to 457. That is why clientColour() samples at x 80, where no
        // control stands.
        row("Command1", "graphical button", "client", { 104, 168, 353, 41 }, false, true, " Suite  ", "Cliquer ici pour continuer l'exercice.");
        row("Frame1", "frame", "client", { 8, 216, 129, 145 }, false, true, "Réglages", none);
        row("Command5", "graphical button", "client", { 32, 280, 81, 49 }, true, true, "Régler", "Cliquer ici pou régler l'intervalle de travail et le nombre de cases.");
        row("Picture2", "picture box", "client", { 0, 0, 89, 169 }, true, true, none, "Trace graphique des réponses.");
        row("Label2(1)", "label", "client", { 72, 232, 57, 17 }, true, true, "Maximun", none);
        row("Label1(1)", "label", "client", { 16, 232, 57, 17 }, true, true, "Minimum", none);
        // Only the first two cells are visible at start-up, which pictures() checks again through
        // the cells' pixmaps.
        row("Image1(0)", "image box", "client", { 104, 96, 58, 62 }, true, true, none, none);
        row("Image1(1)", "image box", "client", { 160, 96, 58, 62 }, true, true, none, none);
        row("Image1(2)", "image box", "client", { 224, 96, 58, 62 }, false, true, none, none);
        row("Image1(3)", "image box", "client", { 280, 96, 58, 62 }, false, true, none, none);
        row("Image1(4)", "image box", "client", { 344, 96, 58, 62 }, false, true, none, none);
        row("Image1(5)", "image box", "client", { 400, 96, 58, 62 }, false, true, none, none);
        // A child's geometry is in its parent's coordinates, so Frame3's controls are placed
        // relative to the frame, not to the client area.
        row("Text3", "read-only text box", "Frame3", { 8, 56, 49, 19 }, true, true, "Chrono", "Chronomètre");
        row("Text6", "read-only text box", "Frame3", { 56, 56, 49, 19 }, true, true, "0", "Réponses justes/Nombre d'essais.");
        row("Text7", "read-only text box", "Frame3", { 152, 56, 65, 19 }, true, true, "0", "Nombre de réponses justes par minute.");
        row("Text8", "read-only text box", "Frame3", { 104, 56, 49, 19 }, true, true, "0", "Pourcentage de réussite.");
        row("Label5", "label", "Frame3", { 16, 16, 217, 25 }, true, true, none, "Nom du joueur.");
        row("Label4(0)", "label", "Frame3", { 8, 40, 49, 17 }, true, true, "Temps", none);
        row("Label4(1)", "label", "Frame3", { 56, 40, 49, 17 }, true, true, "Score", none);
        row("Label4(2)", "label", "Frame3", { 104, 40, 49, 17 }, true, true, "Réussite", none);
        row("Label4(3)", "label", "Frame3", { 152, 40, 65, 17 }, true, true, "Rendement", none);
        row("Label1(0)", "label", "Frame1", { 8, 16, 49, 17 }, false, true, "Minimum:", none);
        row("Label2(0)", "label", "Frame1", { 72, 16, 49, 17 }, false, true, "Maximum:", none);
        row("Command3", "button", "Frame1", { 8, 56, 57, 17 }, false, true, "Changer", none);
        row("Command4", "button", "Frame1", { 64, 56, 57, 17 }, false, true, "Changer", none);
        row("Label3", "label", "Frame1", { 8, 80, 113, 17 }, false, true, "Nombre de cases:", none);
        // The options' box spans the panel, so the options keep their places.
        row("Option1Group", "option group", "Frame1", { 0, 0, 129, 145 }, false, true, "Nombre de cases:", none);
        // The options stand in two columns, at x 24 and x 80, each with rows at y 96, 112 and 128.
        row("Option1(0)", "option", "Option1Group", { 24, 96, 33, 17 }, false, true, "1", none);
        row("Option1(1)", "option", "Option1Group", { 24, 112, 33, 17 }, false, true, "2", none);
        row("Option1(2)", "option", "Option1Group", { 24, 128, 33, 17 }, false, true, "3", none);
        row("Option1(3)", "option", "Option1Group", { 80, 96, 33, 17 }, false, true, "4", none);
        row("Option1(4)", "option", "Option1Group", { 80, 112, 33, 17 }, false, true, "5", none);
        row("Option1(5)", "option", "Option1Group", { 80, 128, 33, 17 }, false, true, "6", none);
        // clang-format on
        // The answer grid: four rows of ten, 32 pixels apart; 0 to 12 enabled.
        for (int line = 0; line < 4; ++line) {
            for (int column = 0; column < 10; ++column) {
                const int i = 10 * line + column;
                const QByteArray name = "Command2(" + QByteArray::number(i) + ')';
                // The last column ends at 8 + 32 × 9 + 25 = 321 and the last row at 16 + 96 + 25 =
                // 137, both inside Frame2's 329 × 145. Each button's caption and tool tip are both
                // its number.
                row(name, "button", "Frame2", { 8 + 32 * column, 16 + 32 * line, 25, 25 }, false,
                    i <= 12, QString::number(i), QString::number(i));
            }
        }
    }

    // Every control stands where the layout puts it, of its kind, with its
    // texts and its state right after start-up.
    void controlsAfterStartUp()
    {
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);

        // Each row builds a fresh window, so every control is checked in the start-up state and
        // not after an earlier row's changes.
        WindowDriver pupil({ .shown = false });
        const Brelune &window = *pupil.window;
        // The data tag is the row name given to newRow, which is the control's object name.
        const QWidget *found = control(window, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(found);
        QCOMPARE(kindOf(found), kind);
        // Controls placed directly in the client area must have a parent whose object name is
        // "client".
        QCOMPARE(found->parentWidget()->objectName(), parent);
        QCOMPARE(found->geometry(), place);
        // isVisibleTo is used because the window is never shown here. It reports whether the
        // control would be visible once the window is shown.
        QCOMPARE(found->isVisibleTo(&window), visible);
        // isEnabled is also false when an ancestor is disabled, so the check covers the control's
        // effective state.
        QCOMPARE(found->isEnabled(), enabled);
        QCOMPARE(captionOf(found), caption);
        QCOMPARE(found->toolTip(), toolTip);
    }

    // An option takes clicks, and screen readers find it, over its whole
    // place, not only over its button and its one-figure caption.
    void optionsOverTheirWholePlace()
    {
        // This driver shows its window, which the accessibility query and real mouse clicks need.
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        const Brelune &window = *pupil.window;
        // Command5 opens the settings panel, so that the options can be clicked.
        QVERIFY(pupil.click(QStringLiteral("Command5")));
        // The indices cover both columns and come out of order, so each click must move the check
        // from an option in a different place.
        for (int i : { 0, 5, 2 }) {
            auto *option = window.findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
            QCOMPARE(option->width(), 33);
            // The accessible rectangle is in global coordinates. It must equal the whole
            // 33-pixel-wide widget mapped to the screen, not just its indicator and caption.
            QCOMPARE(QAccessible::queryAccessibleInterface(option)->rect(),
                     QRect(option->mapToGlobal(QPoint(0, 0)), option->size()));
            // The click lands at x 32, the last column of the option, and at y 8, the middle of
            // its 17-pixel height. Both are far from the indicator and the one-figure caption.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->width() - 1, 8));
            QVERIFY2(option->isChecked(), qPrintable(option->objectName()));
        }
    }

    // The options are drawn in the application's style, as the other
    // controls are, also after the style changes while the window runs.
    void optionsInTheApplicationStyle()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        QVERIFY(pupil.click("Command5"));
        // The starting style is remembered, and the loop ends by setting it again, so later tests
        // in the process run in it.
        const QString initial = QApplication::style()->name();
        for (const QString &name : { QStringLiteral("Windows"), initial }) {
            QApplication::setStyle(name);
            // A widget with no style of its own returns the application's style. The comparison
            // fails for any option that was given a fixed style.
            for (const QRadioButton *option : BreluneProbe::Options(*pupil.window))
                QCOMPARE(option->style(), QApplication::style());
            QCOMPARE(pupil.find(QStringLiteral("Command3"))->style(), QApplication::style());
        }
    }

    // The client area is 7044 × 5544 twips on blue, under the menu bar; the
    // caption begins with the program's name.
    void windowFrame()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        Brelune &window = *pupil.window;
        // At 96 dots per inch there are 15 twips per pixel: 7044 / 15 = 469.6, rounded to 470, and
        // 5544 / 15 = 369.6, rounded to 370.
        QCOMPARE(window.centralWidget()->size(), QSize(470, 370));
        QCOMPARE(clientColour(window), QColor(0, 0, 255));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Brelune CP ")));
        QVERIFY(!window.windowIcon().isNull());

        // Controls keep their places when the window grows.
        window.resize(900, 700);
        // Processing pending events lets the resize take effect before the geometry is read.
        QTest::qWait(0);
        // Both geometries stay the same as in the table, so controls are placed absolutely and
        // don't follow the window's size.
        QCOMPARE(control(window, QStringLiteral("Command6"))->geometry(), QRect(400, 8, 65, 49));
        QCOMPARE(control(window, QStringLiteral("Picture2"))->geometry(), QRect(0, 0, 89, 169));
    }

    void menus()
    {
        WindowDriver pupil({ .shown = false });
        // Each top-level menu is an action on the menu bar, and the actions come in bar order.
        const QList<QAction *> bar = pupil.window->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Menu"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&?"));
        // Items as name=caption; none has a shortcut, a check mark or a
        // separator, and all are enabled.
        const auto items = [](QAction *menu) {
            QStringList texts;
            // Separators are actions too, so a separator would appear as an entry marked not
            // plain.
            for (const QAction *item : menu->menu()->actions()) {
                const bool plain = item->shortcut().isEmpty() && !item->isCheckable()
                    && !item->isSeparator() && item->isEnabled();
                // Marking an item " (not plain)" folds the shortcut, check, separator and enabled
                // checks into the same list comparison, and a failure names the item.
                texts << item->objectName() + '=' + item->text() + (plain ? "" : " (not plain)");
            }
            return texts;
        };
        QCOMPARE(items(bar[0]),
                 QStringList({ "Saisie_nom=Inscrire son &nom", "quitter=&Quitter" }));
        QCOMPARE(items(bar[1]), QStringList({ "aide=&Aide", "about=A &propos de ce logiciel" }));
    }

    void coloursInEachPhase_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        const QColor yellow(255, 255, 0), navy(0, 0, 128), black(0, 0, 0), orange(255, 128, 0);
        // The toolkit's own colours, whatever colour the window has.
        const QColor standard;
        const auto row = [](const QString &name, const QColor &background, const QColor &text) {
            QTest::newRow(qPrintable(name)) << background << text;
        };
        row("Frame1", standard, standard);
        row("Frame2", standard, standard);
        row("Frame3", black, orange);
        row("Label1(0)", standard, standard);
        row("Label2(0)", standard, standard);
        row("Label3", standard, standard);
        // There is one option per index below LargestCellCount, and each must keep the toolkit's
        // colours.
        for (int i = 0; i < LargestCellCount; ++i)
            row(QStringLiteral("Option1(%1)").arg(i), standard, standard);
        row("Label1(1)", yellow, navy);
        row("Label2(1)", yellow, navy);
        row("Label5", black, yellow);
        for (int i = 0; i < 4; ++i)
            row(QStringLiteral("Label4(%1)").arg(i), black, orange);
    }

    // Frames, labels and options keep their colours in every phase: those
    // of the layout, on an opaque control, or, where it gives none, the
    // toolkit's own rather than the window's blue or yellow.
    void coloursInEachPhase()
    {
        // QFETCH gives modifiable locals, so an invalid colour can be replaced with the palette's
        // colour.
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        const QPalette toolkit = QApplication::palette();
        if (!background.isValid())
            background = toolkit.color(QPalette::Window);
        if (!text.isValid())
            text = toolkit.color(QPalette::WindowText);

        WindowDriver pupil;
        QVERIFY(pupil.shown);
        const Brelune &window = *pupil.window;
        const QWidget *found = control(window, QString::fromLatin1(QTest::currentDataTag()));
        // Every control except the options must fill its own background. Otherwise the blue or
        // yellow client area would show through, whatever its palette says.
        if (!qobject_cast<const QRadioButton *>(found))
            QVERIFY(found->autoFillBackground());
        // The palette is read afresh on each call, so changes made between phases show. Comparing
        // "#rrggbb / #rrggbb" strings puts both colours in one failure message.
        const auto colours = [found] {
            return found->palette().color(QPalette::Window).name() + " / "
                + found->palette().color(QPalette::WindowText).name();
        };
        const QString expected = background.name() + " / " + text.name();

        QCOMPARE(colours(), expected);
        QVERIFY(pupil.click("Command5")); // the settings panel, on blue
        QCOMPARE(colours(), expected);
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6")); // a question, on yellow
        // This confirms that the phase really turned the client area yellow before the control's
        // colours are compared.
        QCOMPARE(clientColour(window), QColor(255, 255, 0));
        QCOMPARE(colours(), expected);
        QVERIFY(pupil.click("Command7")); // finished, on light blue
        QCOMPARE(colours(), expected);
    }

    void fonts_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<double>("points");
        QTest::addColumn<QStringList>("installed");
        // The requested family list puts the set-up's substitute first, and the layout's face
        // second.
        const QStringList arial = { "Liberation Sans", "Arial" };
        const QStringList sans = { "Arial", "Liberation Sans" };
        for (const char *name : { "Command1", "Command5", "Command6", "Command7", "Command3",
                                  "Command4", "Label1(0)", "Label2(0)" })
            QTest::newRow(name) << arial << 7.8 << sans;
        QTest::newRow("Text5") << arial << 28.2 << sans;
        const QStringList msSansSerif = { "Liberation Sans", "MS Sans Serif" };
        QTest::newRow("Text1") << msSansSerif << 9.6 << sans;
        QTest::newRow("Text2") << msSansSerif << 9.6 << sans;
        // Here the installed list has the other order, but contains() ignores order.
        QTest::newRow("Label5") << QStringList({ "Comic Neue", "Comic Sans MS" }) << 10.2
                                << QStringList({ "Comic Sans MS", "Comic Neue" });
    }

    // The layout's faces, each after the look-alike that the set-up
    // installs, which is found first.
    void fonts()
    {
        QFETCH(QStringList, families);
        QFETCH(double, points);
        QFETCH(QStringList, installed);
        WindowDriver pupil({ .shown = false });
        const QWidget *found = control(*pupil.window, QString::fromLatin1(QTest::currentDataTag()));
        // families() keeps the requested order, so the substitute must be listed first.
        QCOMPARE(found->font().families(), families);
        // QCOMPARE on doubles uses a fuzzy comparison, so 7.8 matches despite floating-point
        // rounding.
        QCOMPARE(found->font().pointSizeF(), points);
        // QFontInfo reports the family actually matched on this system. The failure message prints
        // it.
        QVERIFY2(installed.contains(QFontInfo(found->font()).family()),
                 qPrintable(QFontInfo(found->font()).family()));
    }

    // The controls that share a place stand in the layout's order.
    void stacking()
    {
        WindowDriver pupil({ .shown = false });
        const Brelune &window = *pupil.window;
        // Which of two siblings (or their ancestors below a common parent) is drawn in front.
        const auto inFront = [&window](const char *front, const char *back) {
            const QWidget *a = control(window, QLatin1String(front));
            const QWidget *b = control(window, QLatin1String(back));
            // The loop climbs until both share a parent. If a's parent already contains b, b is
            // the deeper one and climbs; otherwise a climbs.
            while (a->parentWidget() != b->parentWidget()) {
                if (a->parentWidget()->isAncestorOf(b))
                    b = b->parentWidget();
                else
                    a = a->parentWidget();
            }
            // Qt draws later children over earlier ones, and raise() and lower() reorder the
            // children list. A higher index therefore means drawn in front.
            const QObjectList siblings = a->parentWidget()->children();
            return siblings.indexOf(a) > siblings.indexOf(b);
        };
        const std::pair<const char *, const char *> pairs[] = {
            { "Command7", "Command6" },     { "Command6", "Frame3" },
            { "Command7", "Frame3" },       { "Text5", "Frame3" },
            { "Text5", "Label5" },          { "Frame3", "Picture2" },
            { "Picture1", "Picture3" },     { "Picture3", "Text4" },
            { "Text1", "Frame1" },          { "Text2", "Frame1" },
            { "Frame1", "Command5" },       { "Frame1", "Label1(1)" },
            { "Frame1", "Label2(1)" },      { "Text1", "Label1(1)" },
            { "Text2", "Label2(1)" },       { "Frame2", "Frame1" },
            { "Image1(1)", "Image1(0)" },   { "Image1(3)", "Image1(2)" },
            { "Image1(5)", "Image1(4)" },   { "Text3", "Text6" },
            { "Option1(0)", "Option1(1)" }, { "Option1(4)", "Option1(5)" },
        };
        // Each failing pair names its front and back controls in the message.
        for (const auto &[front, back] : pairs)
            QVERIFY2(inFront(front, back),
                     qPrintable(QStringLiteral("%1 in front of %2").arg(front, back)));
    }

    // Tab walks the controls in the layout's order.
    void tabOrder()
    {
        WindowDriver pupil({ .shown = false });
        const Brelune &window = *pupil.window;
        QStringList expected
            = { "Command1", "Text1", "Text2", "Text4", "Text5", "Command4", "Command3" };
        // The options follow in the order in which the probe lists them.
        for (const QRadioButton *option : BreluneProbe::Options(window))
            expected << option->objectName();
        // The answers from the last to the first.
        const auto &answers = BreluneProbe::AnswerButtons(window);
        // The answer buttons come in reverse order of the probe's list.
        for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer)
            expected << (*answer)->objectName();
        expected << "Command5"
                 << "Command6"
                 << "Command7"
                 << "Text8"
                 << "Text7"
                 << "Text6"
                 << "Text3"
                 << "Picture2"
                 << "Picture3"
                 << "Picture1";

        QStringList walked;
        // The focus chain is circular and includes every widget, hidden ones too. The walk starts
        // at Command1 and stops when it comes back there.
        const QWidget *first = control(window, QStringLiteral("Command1"));
        const QWidget *current = first;
        do {
            // Widgets not in the expected list are skipped, so only the relative order of the
            // listed controls is compared.
            if (expected.contains(current->objectName()))
                walked << current->objectName();
            current = current->nextInFocusChain();
        } while (current != first);
        QCOMPARE(walked, expected);
    }

    // Buttons show their pictures above their captions; the boxes and cells
    // show theirs.
    void pictures()
    {
        WindowDriver pupil({ .shown = false });
        Brelune &window = *pupil.window;
        for (const char *name : { "Command1", "Command5", "Command6", "Command7" }) {
            const auto *button = window.findChild<GraphicalButton *>(QLatin1String(name));
            // A null pixmap at 32 × 32 would mean the icon has no picture. The failure message
            // names the button.
            QVERIFY2(!button->icon().pixmap(32, 32).isNull(), name);
            QCOMPARE(button->iconSize(), QSize(32, 32));
        }
        // The two cells shown at start-up have their pictures; the hidden
        // ones get theirs when first shown.
        QVERIFY(pupil.show());
        int i = 0;
        for (const QLabel *cell : BreluneProbe::Cells(window)) {
            // A cell without a picture returns a null pixmap, whose size is 0 × 0.
            QCOMPARE(cell->pixmap().size(), i < 2 ? QSize(100, 100) : QSize(0, 0));
            QCOMPARE(cell->isHidden(), i >= 2);
            // Each cell draws a one-pixel box frame.
            QCOMPARE(cell->frameShape(), QFrame::Box);
            QCOMPARE(cell->lineWidth(), 1);
            ++i;
        }
    }

    // The picture files load with Qt's GIF reader at 100 × 100 pixels, in
    // black and pure green only.
    void pictureFiles()
    {
        const QStringList names = WindowDriver::pictureFiles();
        // The number of files must equal FirstLetterPicture plus LargestCellCount.
        QCOMPARE(names.size(), FirstLetterPicture + LargestCellCount);
        for (const QString &name : names) {
            // PICTURES_FOLDER is a string literal, so the adjacent "/" literal joins it at compile
            // time.
            QImageReader reader(QStringLiteral(PICTURES_FOLDER "/") + name);
            // The reader must recognise the file as GIF.
            QCOMPARE(reader.format(), QByteArray("gif"));
            const QImage picture = reader.read();
            // The failure message adds the reader's own error text to the file name.
            QVERIFY2(!picture.isNull(), qPrintable(name + ": " + reader.errorString()));
            QCOMPARE(picture.size(), QSize(100, 100));
            int green = 0;
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 100; ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    // Any pixel other than pure black or pure green fails at once.
                    QVERIFY(pixel == qRgb(0, 0, 0) || pixel == qRgb(0, 255, 0));
                    // Adding the boolean counts the green pixels.
                    green += pixel == qRgb(0, 255, 0);
                }
            }
            // Only the face with no dot, the first, is all black.
            QCOMPARE(green == 0, name == names.first());
        }
    }

    // The first tick of the clock replaces "Chrono" with the time of day.
    void clockShowsTheTimeOfDay()
    {
        WindowDriver pupil({ .shown = false });
        Brelune &window = *pupil.window;
        const auto *timer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        // An interval of at most 10 ms keeps the displayed time close to the real one.
        QVERIFY(timer->interval() <= 10);
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Text3"))->text(),
                 QStringLiteral("Chrono"));
        // Driving one tick directly avoids waiting on the timer.
        BreluneProbe::Tick(window);
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Text3"))->text(),
                 QStringLiteral("14:05:09"));
        // A tick before any exercise leaves the rate at "0".
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Text7"))->text(),
                 QStringLiteral("0"));
    }
};

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BreluneLayoutTest)
#include "brelune_layout_test.moc"
