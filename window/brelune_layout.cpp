// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout: one row per control, grouped by container and listed
// front to back within each, then the Tab order. Places and sizes are in
// twips from the parent's top-left corner.

#include "brelune.h"

#include "announcer.h"
#include "arrow_grid.h"
#include "brelune_config.h"
#include "client_area.h"
#include "colour_index.h"
#include "contrast.h"
#include "graphical_button.h"
#include "layout_row.h"
#include "named.h"
#include "option_group.h"
#include "picture_box.h"
#include "pixel_art.h"
#include "result_box.h"
#include "spoken_text.h"
#include "touch_pointer.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <ranges>

namespace {

constexpr int clientWidth = 7044;
constexpr int clientHeight = 5544;

// The answer grid: rows of ten buttons, 0 to 9 in the top row.
constexpr int answerColumns = 10;
constexpr int answerLeft = 120;
constexpr int answerTop = 240;
constexpr int answerPitch = 480;
constexpr int answerSize = 372;

const QColor blue = Colour(ColourIndex::LightBlue);
const QColor red = Colour(ColourIndex::LightRed);
const QColor green = Colour(ColourIndex::LightGreen);
const QColor yellow = Colour(ColourIndex::Yellow);
const QColor black = Colour(ColourIndex::Black);

QFont font(const QStringList &families, double points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    return font;
}

// The faces the layout names, each after the metric-compatible or look-alike
// face that Debian provides and the set-up installs: looking for an absent
// first choice costs a fontconfig fallback search at start-up.
QFont arial(double points)
{
    return font({ "Liberation Sans", "Arial" }, points);
}

QFont msSansSerif(double points)
{
    return font({ "Liberation Sans", "MS Sans Serif" }, points);
}

QFont comicSansMs(double points)
{
    return font({ "Comic Neue", "Comic Sans MS" }, points);
}

} // namespace

Layout WindowLayout()
{
    using enum ControlKind;
    using enum StartState;
    const Look defaults;
    const Look leftAligned { {}, {}, Qt::AlignLeft };
    const QColor resultsBand = Brelune::ResultsBand();

    // clang-format off
    std::vector<LayoutRow> rows = {
        // control                  name            kind             parent    left  top   width height caption             font               look                    picture          start     accessible name                 tooltip
        // On the window, front to back
        { &Brelune::Picture1,       "Picture1",     PictureBox,      "client", 240,  2640, 432,  432,   {},                 {},                { green },              "smile",         Hidden,   "Bravo !",                      "Bravo !" },
        { &Brelune::Picture3,       "Picture3",     PictureBox,      "client", 240,  2640, 432,  432,   {},                 {},                { red },                "sad",           Hidden,   "Erreur ! recompte",            "Erreur !  recompte..." },
        { &Brelune::Command7,       "Command7",     GraphicalButton, "client", 6000, 840,  972,  492,   {},                 arial(7.8),        defaults,               "stop",          Disabled, "Finir l'exercice",             "Cliquer ici pour finir l'exercice." },
        { &Brelune::Text5,          "Text5",        ReadOnlyTextBox, "client", 4800, 360,  972,  792,   {},                 arial(28.2),       defaults,               {},              Shown,    "Réponse du joueur",            "Réponse du joueur." },
        { &Brelune::Command6,       "Command6",     GraphicalButton, "client", 6000, 120,  972,  732,   "Commencer",        arial(7.8),        defaults,               "traffic_light", Shown,    {},                             "Cliquer ici pour commencer." },
        { &Brelune::Frame3,         "Frame3",       Frame,           "client", 1320, 0,    5772, 1332,  "Résultats",        {},                { resultsBand, Orange }, {},             Shown,    {},                             {} },
        { &Brelune::Frame2,         "Frame2",       Frame,           "client", 2040, 3240, 4932, 2172,  "Réponse:",         {},                defaults,               {},              Hidden,   {},                             "Cliquer sur un nombre pour répondre." },
        { &Brelune::Text4,          "Text4",        TextBox,         "client", 120,  2760, 612,  288,   {},                 {},                defaults,               {},              Hidden,   {},                             {} },
        { &Brelune::Text2,          "Text2",        ReadOnlyTextBox, "client", 1080, 3720, 852,  372,   {},                 msSansSerif(9.6),  defaults,               {},              Shown,    "Maximum",                      "Plus grand nombre à utiliser" },
        { &Brelune::Text1,          "Text1",        ReadOnlyTextBox, "client", 240,  3720, 852,  372,   {},                 msSansSerif(9.6),  defaults,               {},              Shown,    "Minimum",                      "Plus petit nombre à utiliser." },
        { &Brelune::Command1,       "Command1",     GraphicalButton, "client", 1560, 2520, 5292, 612,   " Suite  ",         arial(7.8),        defaults,               "hand",          Hidden,   "Bravo ! Suite",                "Cliquer ici pour continuer l'exercice." },
        { &Brelune::Frame1,         "Frame1",       Frame,           "client", 120,  3240, 1932, 2172,  "Réglages",         {},                defaults,               {},              Hidden,   {},                             {} },
        { &Brelune::Command5,       "Command5",     GraphicalButton, "client", 480,  4200, 1212, 732,   "Régler",           arial(7.8),        defaults,               "spanner",       Shown,    {},                             "Cliquer ici pou régler l'intervalle de travail et le nombre de cases." },
        { &Brelune::Picture2,       "Picture2",     GraphBox,        "client", 0,    0,    1332, 2532,  {},                 {},                { black },              {},              Shown,    "Trace graphique des réponses", "Trace graphique des réponses." },
        { { &Brelune::Label2, 1 },  "Label2(1)",    Label,           "client", 1080, 3480, 852,  252,   "Maximun",          {},                { yellow, Navy },       {},              Shown,    {},                             {} },
        { { &Brelune::Label1, 1 },  "Label1(1)",    Label,           "client", 240,  3480, 852,  252,   "Minimum",          {},                { yellow, Navy },       {},              Shown,    {},                             {} },
        { { &Brelune::Image1, 5 },  "Image1(5)",    ImageBox,        "client", 6000, 1440, 876,  924,   {},                 {},                defaults,               "img6.gif",      Hidden,   Brelune::DotsName(6),           {} },
        { { &Brelune::Image1, 4 },  "Image1(4)",    ImageBox,        "client", 5160, 1440, 876,  924,   {},                 {},                defaults,               "img5.gif",      Hidden,   Brelune::DotsName(5),           {} },
        { { &Brelune::Image1, 3 },  "Image1(3)",    ImageBox,        "client", 4200, 1440, 876,  924,   {},                 {},                defaults,               "img4.gif",      Hidden,   Brelune::DotsName(4),           {} },
        { { &Brelune::Image1, 2 },  "Image1(2)",    ImageBox,        "client", 3360, 1440, 876,  924,   {},                 {},                defaults,               "img3.gif",      Hidden,   Brelune::DotsName(3),           {} },
        { { &Brelune::Image1, 1 },  "Image1(1)",    ImageBox,        "client", 2400, 1440, 876,  924,   {},                 {},                defaults,               "img2.gif",      Hidden,   Brelune::DotsName(2),           {} },
        { { &Brelune::Image1, 0 },  "Image1(0)",    ImageBox,        "client", 1560, 1440, 876,  924,   {},                 {},                defaults,               "img1.gif",      Hidden,   Brelune::DotsName(1),           {} },
        // In the results frame, front to back
        { &Brelune::Text3,          "Text3",        ResultBox,       "Frame3", 120,  840,  732,  288,   "Chrono",           {},                defaults,               {},              Shown,    "Temps",                        "Chronomètre" },
        { &Brelune::Text6,          "Text6",        ResultBox,       "Frame3", 840,  840,  732,  288,   "0",                {},                defaults,               {},              Shown,    "Score",                        "Réponses justes/Nombre d'essais." },
        { &Brelune::Text7,          "Text7",        ResultBox,       "Frame3", 2280, 840,  972,  288,   "0",                {},                defaults,               {},              Shown,    "Rendement",                    "Nombre de réponses justes par minute." },
        { &Brelune::Text8,          "Text8",        ResultBox,       "Frame3", 1560, 840,  732,  288,   "0",                {},                defaults,               {},              Shown,    "Réussite",                     "Pourcentage de réussite." },
        { &Brelune::Label5,         "Label5",       Label,           "Frame3", 240,  240,  3252, 372,   {},                 comicSansMs(10.2), { black, yellow },      {},              Shown,    "Nom du joueur",                "Nom du joueur." },
        { { &Brelune::Label4, 0 },  "Label4(0)",    Label,           "Frame3", 120,  600,  732,  252,   "Temps",            {},                { black, Orange },      {},              Shown,    {},                             {} },
        { { &Brelune::Label4, 1 },  "Label4(1)",    Label,           "Frame3", 840,  600,  732,  252,   "Score",            {},                { black, Orange },      {},              Shown,    {},                             {} },
        { { &Brelune::Label4, 2 },  "Label4(2)",    Label,           "Frame3", 1560, 600,  732,  252,   "Réussite",         {},                { black, Orange },      {},              Shown,    {},                             {} },
        { { &Brelune::Label4, 3 },  "Label4(3)",    Label,           "Frame3", 2280, 600,  972,  252,   "Rendement",        {},                { black, Orange },      {},              Shown,    {},                             {} },
        // In the settings panel, front to back
        { { &Brelune::Label1, 0 },  "Label1(0)",    Label,           "Frame1", 120,  240,  732,  252,   "Minimum:",         arial(7.8),        defaults,               {},              Shown,    {},                             {} },
        { { &Brelune::Label2, 0 },  "Label2(0)",    Label,           "Frame1", 1080, 240,  732,  252,   "Maximum:",         arial(7.8),        leftAligned,            {},              Shown,    {},                             {} },
        { &Brelune::Command3,       "Command3",     Button,          "Frame1", 120,  840,  852,  252,   "Changer",          arial(7.8),        defaults,               {},              Shown,    "Changer le minimum",           {} },
        { &Brelune::Command4,       "Command4",     Button,          "Frame1", 960,  840,  852,  252,   "Changer",          arial(7.8),        defaults,               {},              Shown,    "Changer le maximum",           {} },
        { &Brelune::Label3,         "Label3",       Label,           "Frame1", 120,  1200, 1692, 252,   "Nombre de cases:", {},                defaults,               {},              Shown,    {},                             {} },
        // The options' group spans the panel, behind the rest of it, so that
        // the options keep their places in the panel; screen readers name it
        // by its caption, which it does not draw: the label above shows it.
        { &Brelune::Option1Group,   "Option1Group", OptionGroup,     "Frame1", 0,    0,    1932, 2172,  "Nombre de cases:", {},                defaults,               {},              Shown,    {},                             {} },
        // In the options' group
        { { &Brelune::Option1, 0 }, "Option1(0)",   Option,          "Option1Group", 360,  1440, 492,  252,   {},                 {},                defaults,               {},              Shown,    "1 case",                       {} },
        { { &Brelune::Option1, 1 }, "Option1(1)",   Option,          "Option1Group", 360,  1680, 492,  252,   {},                 {},                defaults,               {},              Selected, "2 cases",                      {} },
        { { &Brelune::Option1, 2 }, "Option1(2)",   Option,          "Option1Group", 360,  1920, 492,  252,   {},                 {},                defaults,               {},              Shown,    "3 cases",                      {} },
        { { &Brelune::Option1, 3 }, "Option1(3)",   Option,          "Option1Group", 1200, 1440, 492,  252,   {},                 {},                defaults,               {},              Shown,    "4 cases",                      {} },
        { { &Brelune::Option1, 4 }, "Option1(4)",   Option,          "Option1Group", 1200, 1680, 492,  252,   {},                 {},                defaults,               {},              Shown,    "5 cases",                      {} },
        { { &Brelune::Option1, 5 }, "Option1(5)",   Option,          "Option1Group", 1200, 1920, 492,  252,   {},                 {},                defaults,               {},              Shown,    "6 cases",                      {} },
    };
    // clang-format on

    // In the answer frame: the answer grid, whose captions are set at start-up.
    for (std::size_t i = 0; i < Brelune::AnswerButtonCount; ++i) {
        const int left = answerLeft + answerPitch * (int(i) % answerColumns);
        const int top = answerTop + answerPitch * (int(i) / answerColumns);
        // clang-format off
        rows.push_back({ { &Brelune::Command2, i }, QStringLiteral("Command2(%1)").arg(i), Button, "Frame2", left, top, answerSize, answerSize, {}, {}, defaults, {}, Shown, {}, {} });
        // clang-format on
    }
    // Controls without a font of their own use a small sans-serif face.
    return { clientWidth, clientHeight, blue, msSansSerif(8), std::move(rows) };
}

// The results frame takes the system's button-text colour as its background,
// black in a light scheme, under its orange caption. A dark scheme's button
// text is light, and orange does not read on it: the band is then black, as
// in a light scheme, which keeps the caption's colour, matches the black
// headings in the band, and suits a dark desktop.
QColor Brelune::ResultsBand()
{
    const QColor buttonText = QGuiApplication::palette().color(QPalette::ButtonText);
    return ContrastRatio(buttonText, Orange) >= ReadableContrast ? buttonText
                                                                 : Colour(ColourIndex::Black);
}

std::vector<QWidget *> Brelune::TabOrder() const
{
    return ControlList(Command1, Text1, Text2, Text4, Text5, Command4, Command3, Option1,
                       std::views::reverse(Command2), Command5, Command6, Command7, Text8, Text7,
                       Text6, Text3, Picture2, Picture3, Picture1);
}

void Brelune::BuildLayout()
{
    setWindowTitle(
        QStringLiteral("Brelune CP      %1   %2")
            .arg(QString::fromUtf8(BRELUNE_AUTHOR), QString::fromUtf8(BRELUNE_VERSION_DATE)));
    setWindowIcon(PixelArtIcon(QStringLiteral("brelune")));
    const Layout layout = WindowLayout();
    setFont(layout.font);

    client = named(new ClientArea(layout.background, this), QStringLiteral("client"));
    setCentralWidget(client);

    const std::vector<QWidget *> controls = BuildControls(layout.rows, *client);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        if (!layout.rows[i].control.Fill(*this, controls[i]))
            qFatal("%s is not of its member's class", qPrintable(layout.rows[i].name));
    }

    // Screen readers say the window's name whenever it becomes active again,
    // as when a dialog closes: the program's name alone, without the author
    // line of the title.
    setAccessibleName(QStringLiteral("Brelune CP"));
    // The result boxes tell screen readers their figures in words.
    Text3->SetReading(SpokenClock);
    Text6->SetReading(SpokenScore);
    Text7->SetReading(SpokenRate);
    Text8->SetReading(SpokenSuccess);

    // Not a control of the layout: it has no place and shows nothing.
    announcer = named(new Announcer(client), QStringLiteral("Announcer"));

    // The arrows walk the answers, which Tab takes one by one.
    new ArrowGrid({ Command2.begin(), Command2.end() }, answerColumns, this);
    // On a classroom's touch board a tap answers once and leaves nothing
    // hovered.
    new TouchPointer(this);

    const std::vector<QWidget *> tabOrder = TabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    SwitchOnTimer1();

    BuildMenus();

    const QRect area = TwipsRect(*this, 0, 0, layout.width, layout.height);
    resize(area.width(), area.height() + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
