// Builds the window's controls: their kinds, places, texts, colours, fonts,
// pictures, stacking and Tab order. Places and sizes are in twips.

#include "brelune.h"

#include "brelune_config.h"
#include "colour_index.h"
#include "graphical_button.h"
#include "named.h"
#include "picture_box.h"
#include "result_box.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int clientWidth = 7044;
constexpr int clientHeight = 5544;

const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);
const QColor orange(255, 128, 0);
const QColor navy(0, 0, 128);

QFont font(const QStringList &families, double points)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    return font;
}

// The faces the layout names, each followed by a metric-compatible or
// look-alike face that Debian provides.
QFont arial(double points)
{
    return font({ "Arial", "Liberation Sans" }, points);
}

QFont msSansSerif(double points)
{
    return font({ "MS Sans Serif", "Liberation Sans" }, points);
}

QFont comicSansMs(double points)
{
    return font({ "Comic Sans MS", "Comic Neue" }, points);
}

void setColours(QWidget *control, const QColor &background, const QColor &text)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QIcon icon(const QString &name)
{
    QIcon icon(QStringLiteral(":/icons/%1_32.xpm").arg(name));
    icon.addFile(QStringLiteral(":/icons/%1_16.xpm").arg(name));
    return icon;
}

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

GraphicalButton *graphicalButton(QWidget *parent, const char *name, const QString &caption,
                                 const QString &picture, const QString &toolTip)
{
    auto *button = named(new GraphicalButton(caption, icon(picture), parent), QLatin1String(name));
    button->setFont(arial(7.8));
    button->setToolTip(toolTip);
    return button;
}

template <typename Box = QLineEdit>
QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text, bool readOnly)
{
    auto *box = named(new Box(text, parent), name);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(readOnly);
    return box;
}

// An opaque label that wraps at word breaks and never grows.
QLabel *label(QWidget *parent, const QString &name, const QString &text,
              Qt::Alignment alignment = Qt::AlignHCenter)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = named(new QGroupBox(caption, parent), QLatin1String(name));
    frame->setAutoFillBackground(true);
    return frame;
}

// Raises each control over the ones after it: the list runs front to back.
void stackFrontToBack(std::initializer_list<QWidget *> controls)
{
    for (auto control = std::rbegin(controls); control != std::rend(controls); ++control)
        (*control)->raise();
}

} // namespace

QRect Brelune::TwipsRect(int left, int top, int width, int height) const
{
    // Edges are converted, not sizes, so that neighbours meet where the
    // twips say they meet.
    const auto x = [this](int twips) { return qRound(twips * logicalDpiX() / 1440.0); };
    const auto y = [this](int twips) { return qRound(twips * logicalDpiY() / 1440.0); };
    return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
}

void Brelune::BuildLayout()
{
    setWindowTitle(
        QStringLiteral("Brelune CP      %1   %2")
            .arg(QString::fromUtf8(BRELUNE_AUTHOR), QString::fromUtf8(BRELUNE_VERSION_DATE)));
    setWindowIcon(icon(QStringLiteral("brelune")));
    // Controls without a font of their own use a small sans-serif face.
    setFont(msSansSerif(8));

    client = named(new QWidget(this), QStringLiteral("client"));
    setColours(client, blue, Qt::black);
    setCentralWidget(client);

    Picture1
        = named(new PictureBox(green, QAccessible::Graphic, client), QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Bravo !"));
    Picture1->hide();
    Picture3 = named(new PictureBox(red, QAccessible::Graphic, client), QStringLiteral("Picture3"));
    Picture3->setToolTip(QStringLiteral("Erreur !  recompte..."));
    Picture3->hide();
    Command7 = graphicalButton(client, "Command7", QString(), QStringLiteral("stop"),
                               QStringLiteral("Cliquer ici pour finir l'exercice."));
    Command7->setEnabled(false);
    Text5 = textBox(client, QStringLiteral("Text5"), QString(), true);
    Text5->setFont(arial(28.2));
    Text5->setToolTip(QStringLiteral("Réponse du joueur."));
    Command6 = graphicalButton(client, "Command6", QStringLiteral("Commencer"),
                               QStringLiteral("traffic_light"),
                               QStringLiteral("Cliquer ici pour commencer."));

    // The results frame takes the system's button-text colour as its
    // background, black in the standard scheme.
    Frame3 = frame(client, "Frame3", QStringLiteral("Résultats"));
    setColours(Frame3, QGuiApplication::palette().color(QPalette::ButtonText), orange);
    Text3 = textBox<ResultBox>(Frame3, QStringLiteral("Text3"), QStringLiteral("Chrono"), true);
    Text3->setToolTip(QStringLiteral("Chronomètre"));
    Text6 = textBox<ResultBox>(Frame3, QStringLiteral("Text6"), QStringLiteral("0"), true);
    Text6->setToolTip(QStringLiteral("Réponses justes/Nombre d'essais."));
    Text7 = textBox<ResultBox>(Frame3, QStringLiteral("Text7"), QStringLiteral("0"), true);
    Text7->setToolTip(QStringLiteral("Nombre de réponses justes par minute."));
    Text8 = textBox<ResultBox>(Frame3, QStringLiteral("Text8"), QStringLiteral("0"), true);
    Text8->setToolTip(QStringLiteral("Pourcentage de réussite."));
    Label5 = label(Frame3, QStringLiteral("Label5"), QString());
    Label5->setFont(comicSansMs(10.2));
    setColours(Label5, black, yellow);
    Label5->setToolTip(QStringLiteral("Nom du joueur."));
    const char *headings[] = { "Temps", "Score", "Réussite", "Rendement" };
    for (int i = 0; i < 4; ++i) {
        Label4[i] = label(Frame3, indexed("Label4", i), QString::fromUtf8(headings[i]));
        setColours(Label4[i], black, orange);
    }

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    SwitchOnTimer1();

    Frame2 = frame(client, "Frame2", QStringLiteral("Réponse:"));
    Frame2->setToolTip(QStringLiteral("Cliquer sur un nombre pour répondre."));
    Frame2->hide();
    for (int i = 0; i < 40; ++i)
        Command2[i] = named(new QPushButton(Frame2), indexed("Command2", i));

    Text4 = textBox(client, QStringLiteral("Text4"), QString(), false);
    Text4->hide();
    Text2 = textBox(client, QStringLiteral("Text2"), QString(), true);
    Text2->setFont(msSansSerif(9.6));
    Text2->setToolTip(QStringLiteral("Plus grand nombre à utiliser"));
    Text1 = textBox(client, QStringLiteral("Text1"), QString(), true);
    Text1->setFont(msSansSerif(9.6));
    Text1->setToolTip(QStringLiteral("Plus petit nombre à utiliser."));
    Command1
        = graphicalButton(client, "Command1", QStringLiteral(" Suite  "), QStringLiteral("hand"),
                          QStringLiteral("Cliquer ici pour continuer l'exercice."));
    Command1->hide();

    Frame1 = frame(client, "Frame1", QStringLiteral("Réglages"));
    Frame1->hide();
    Label1[0] = label(Frame1, indexed("Label1", 0), QStringLiteral("Minimum:"));
    Label1[0]->setFont(arial(7.8));
    Label2[0] = label(Frame1, indexed("Label2", 0), QStringLiteral("Maximum:"), Qt::AlignLeft);
    Label2[0]->setFont(arial(7.8));
    Command3
        = named(new QPushButton(QStringLiteral("Changer"), Frame1), QStringLiteral("Command3"));
    Command3->setFont(arial(7.8));
    Command4
        = named(new QPushButton(QStringLiteral("Changer"), Frame1), QStringLiteral("Command4"));
    Command4->setFont(arial(7.8));
    Label3 = label(Frame1, QStringLiteral("Label3"), QStringLiteral("Nombre de cases:"));
    for (int i = 0; i < 6; ++i)
        Option1[i] = named(new QRadioButton(Frame1), indexed("Option1", i));
    Option1[1]->setChecked(true);

    Command5 = graphicalButton(
        client, "Command5", QStringLiteral("Régler"), QStringLiteral("spanner"),
        QStringLiteral("Cliquer ici pou régler l'intervalle de travail et le nombre de cases."));
    Picture2 = named(new PictureBox(black, QAccessible::Chart, client), QStringLiteral("Picture2"));
    Picture2->setToolTip(QStringLiteral("Trace graphique des réponses."));
    Label2[1] = label(client, indexed("Label2", 1), QStringLiteral("Maximun"));
    setColours(Label2[1], yellow, navy);
    Label1[1] = label(client, indexed("Label1", 1), QStringLiteral("Minimum"));
    setColours(Label1[1], yellow, navy);
    for (int i = 0; i < 6; ++i) {
        Image1[i] = named(new QLabel(client), indexed("Image1", i));
        Image1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        Image1[i]->setLineWidth(1);
        Image1[i]->setScaledContents(true);
        Image1[i]->setPixmap(QPixmap(QStringLiteral(":/pictures/img%1.gif").arg(i + 1)));
        Image1[i]->hide();
    }

    // Enter presses the focused button, as Space does.
    for (QPushButton *button : client->findChildren<QPushButton *>())
        button->setAutoDefault(true);

    PlaceControls();
    StackControls();
    OrderTabs();
    BuildMenus();
    NameControls();

    const QRect area = TwipsRect(0, 0, clientWidth, clientHeight);
    resize(area.width(), area.height() + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Brelune::PlaceControls()
{
    struct Place {
        QWidget *control;
        int left, top, width, height;
    };
    const Place places[] = {
        // On the window
        { Picture1, 240, 2640, 432, 432 },
        { Picture3, 240, 2640, 432, 432 },
        { Command7, 6000, 840, 972, 492 },
        { Text5, 4800, 360, 972, 792 },
        { Command6, 6000, 120, 972, 732 },
        { Frame3, 1320, 0, 5772, 1332 },
        { Frame2, 2040, 3240, 4932, 2172 },
        { Text4, 120, 2760, 612, 288 },
        { Text2, 1080, 3720, 852, 372 },
        { Text1, 240, 3720, 852, 372 },
        { Command1, 1560, 2520, 5292, 612 },
        { Frame1, 120, 3240, 1932, 2172 },
        { Command5, 480, 4200, 1212, 732 },
        { Picture2, 0, 0, 1332, 2532 },
        { Label2[1], 1080, 3480, 852, 252 },
        { Label1[1], 240, 3480, 852, 252 },
        { Image1[0], 1560, 1440, 876, 924 },
        { Image1[1], 2400, 1440, 876, 924 },
        { Image1[2], 3360, 1440, 876, 924 },
        { Image1[3], 4200, 1440, 876, 924 },
        { Image1[4], 5160, 1440, 876, 924 },
        { Image1[5], 6000, 1440, 876, 924 },
        // In the results frame
        { Text3, 120, 840, 732, 288 },
        { Text6, 840, 840, 732, 288 },
        { Text7, 2280, 840, 972, 288 },
        { Text8, 1560, 840, 732, 288 },
        { Label5, 240, 240, 3252, 372 },
        { Label4[0], 120, 600, 732, 252 },
        { Label4[1], 840, 600, 732, 252 },
        { Label4[2], 1560, 600, 732, 252 },
        { Label4[3], 2280, 600, 972, 252 },
        // In the settings panel
        { Label1[0], 120, 240, 732, 252 },
        { Label2[0], 1080, 240, 732, 252 },
        { Command3, 120, 840, 852, 252 },
        { Command4, 960, 840, 852, 252 },
        { Label3, 120, 1200, 1692, 252 },
        { Option1[0], 360, 1440, 492, 252 },
        { Option1[1], 360, 1680, 492, 252 },
        { Option1[2], 360, 1920, 492, 252 },
        { Option1[3], 1200, 1440, 492, 252 },
        { Option1[4], 1200, 1680, 492, 252 },
        { Option1[5], 1200, 1920, 492, 252 },
    };
    for (const Place &place : places)
        place.control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));

    // The answer grid: four rows of ten, 0 to 9 in the top row.
    for (int i = 0; i < 40; ++i)
        Command2[i]->setGeometry(TwipsRect(120 + 480 * (i % 10), 240 + 480 * (i / 10), 372, 372));

    // The two face boxes fit their 32 × 32 pictures exactly, with the border.
    Picture1->SetPicture(QPixmap(QStringLiteral(":/icons/smile_32.xpm")));
    Picture3->SetPicture(QPixmap(QStringLiteral(":/icons/sad_32.xpm")));
}

void Brelune::StackControls()
{
    stackFrontToBack({ Picture1,  Picture3,  Command7,  Text5,     Command6,  Frame3,
                       Frame2,    Text4,     Text2,     Text1,     Command1,  Frame1,
                       Command5,  Picture2,  Label2[1], Label1[1], Image1[5], Image1[4],
                       Image1[3], Image1[2], Image1[1], Image1[0] });
    stackFrontToBack(
        { Text3, Text6, Text7, Text8, Label5, Label4[0], Label4[1], Label4[2], Label4[3] });
}

void Brelune::OrderTabs()
{
    std::vector<QWidget *> order = { Command1, Text1, Text2, Text4, Text5, Command4, Command3 };
    order.insert(order.end(), Option1.begin(), Option1.end());
    order.insert(order.end(), Command2.rbegin(), Command2.rend());
    order.insert(
        order.end(),
        { Command5, Command6, Command7, Text8, Text7, Text6, Text3, Picture2, Picture3, Picture1 });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
