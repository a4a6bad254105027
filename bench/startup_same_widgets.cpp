// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up with the program's widgets: a Qt main window of the
// same size holding plain Qt widgets of the same kinds and number, at the
// same places and sizes, with the same texts, faces and pictures as the
// window shows when it opens, and none of the program's code: not its layout
// table, nor its own widgets, handlers, exercise or timer. A regression in
// the program's controls then costs the program alone. It ends itself after
// its first frame; with --inventory it prints its widgets instead, which
// perf_startup_floor_matches compares with the window's.

#include "first_frame.h"
#include "widget_inventory.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

#include <map>

namespace {

enum class Kind { Button, TextBox, ReadOnlyBox, Label, LeftLabel, GroupBox, Option, Sunken, Cell };
enum class Face { Window, Arial, Sans, Big, Comic };
enum class Start { Shown, Hidden, Disabled, Checked };

// A control as the window opens. Places and sizes are in twips from the
// parent's top-left corner; a Sunken box with a picture fits it.
struct Control {
    const char *name;
    Kind kind;
    const char *parent;
    int left, top, width, height;
    const char *text;
    Face face;
    QColor background, foreground;
    const char *picture;
    Start start;
};

const QColor none;
const QColor black(0, 0, 0);
const QColor yellow(255, 255, 0);
const QColor navy(0, 0, 128);
const QColor orange(255, 128, 0);

// clang-format off
const Control controls[] = {
   // name             kind               parent          left  top   width height text                face          background         foreground picture          start
    { "Picture1",     Kind::Sunken,      "client",       240,  2640, 432,  432,   "",                 Face::Window, QColor(0, 255, 0), none,      "smile",         Start::Hidden },
    { "Picture3",     Kind::Sunken,      "client",       240,  2640, 432,  432,   "",                 Face::Window, QColor(255, 0, 0), none,      "sad",           Start::Hidden },
    { "Command7",     Kind::Button,      "client",       6000, 840,  972,  492,   "",                 Face::Arial,  none,              none,      "stop",          Start::Disabled },
    { "Text5",        Kind::ReadOnlyBox, "client",       4800, 360,  972,  792,   "",                 Face::Big,    none,              none,      "",              Start::Shown },
    { "Command6",     Kind::Button,      "client",       6000, 120,  972,  732,   "Commencer",        Face::Arial,  none,              none,      "traffic_light", Start::Shown },
    { "Frame3",       Kind::GroupBox,    "client",       1320, 0,    5772, 1332,  "Résultats",        Face::Window, black,             orange,    "",              Start::Shown },
    { "Frame2",       Kind::GroupBox,    "client",       2040, 3240, 4932, 2172,  "Réponse:",         Face::Window, none,              none,      "",              Start::Hidden },
    { "Text4",        Kind::TextBox,     "client",       120,  2760, 612,  288,   "",                 Face::Window, none,              none,      "",              Start::Hidden },
    { "Text2",        Kind::ReadOnlyBox, "client",       1080, 3720, 852,  372,   "12",               Face::Sans,   none,              none,      "",              Start::Shown },
    { "Text1",        Kind::ReadOnlyBox, "client",       240,  3720, 852,  372,   "0",                Face::Sans,   none,              none,      "",              Start::Shown },
    { "Command1",     Kind::Button,      "client",       1560, 2520, 5292, 612,   " Suite  ",         Face::Arial,  none,              none,      "hand",          Start::Hidden },
    { "Frame1",       Kind::GroupBox,    "client",       120,  3240, 1932, 2172,  "Réglages",         Face::Window, none,              none,      "",              Start::Hidden },
    { "Command5",     Kind::Button,      "client",       480,  4200, 1212, 732,   "Régler",           Face::Arial,  none,              none,      "spanner",       Start::Shown },
    { "Picture2",     Kind::Sunken,      "client",       0,    0,    1332, 2532,  "",                 Face::Window, black,             none,      "",              Start::Shown },
    { "Label2(1)",    Kind::Label,       "client",       1080, 3480, 852,  252,   "Maximun",          Face::Window, yellow,            navy,      "",              Start::Shown },
    { "Label1(1)",    Kind::Label,       "client",       240,  3480, 852,  252,   "Minimum",          Face::Window, yellow,            navy,      "",              Start::Shown },
    { "Image1(5)",    Kind::Cell,        "client",       6000, 1440, 876,  924,   "",                 Face::Window, none,              none,      "",              Start::Hidden },
    { "Image1(4)",    Kind::Cell,        "client",       5160, 1440, 876,  924,   "",                 Face::Window, none,              none,      "",              Start::Hidden },
    { "Image1(3)",    Kind::Cell,        "client",       4200, 1440, 876,  924,   "",                 Face::Window, none,              none,      "",              Start::Hidden },
    { "Image1(2)",    Kind::Cell,        "client",       3360, 1440, 876,  924,   "",                 Face::Window, none,              none,      "",              Start::Hidden },
    { "Image1(1)",    Kind::Cell,        "client",       2400, 1440, 876,  924,   "",                 Face::Window, none,              none,      "img2.gif",      Start::Shown },
    { "Image1(0)",    Kind::Cell,        "client",       1560, 1440, 876,  924,   "",                 Face::Window, none,              none,      "img1.gif",      Start::Shown },
    { "Text3",        Kind::ReadOnlyBox, "Frame3",       120,  840,  732,  288,   "",                 Face::Window, none,              none,      "",              Start::Shown },
    { "Text6",        Kind::ReadOnlyBox, "Frame3",       840,  840,  732,  288,   "0",                Face::Window, none,              none,      "",              Start::Shown },
    { "Text7",        Kind::ReadOnlyBox, "Frame3",       2280, 840,  972,  288,   "0",                Face::Window, none,              none,      "",              Start::Shown },
    { "Text8",        Kind::ReadOnlyBox, "Frame3",       1560, 840,  732,  288,   "0",                Face::Window, none,              none,      "",              Start::Shown },
    { "Label5",       Kind::Label,       "Frame3",       240,  240,  3252, 372,   "",                 Face::Comic,  black,             yellow,    "",              Start::Shown },
    { "Label4(0)",    Kind::Label,       "Frame3",       120,  600,  732,  252,   "Temps",            Face::Window, black,             orange,    "",              Start::Shown },
    { "Label4(1)",    Kind::Label,       "Frame3",       840,  600,  732,  252,   "Score",            Face::Window, black,             orange,    "",              Start::Shown },
    { "Label4(2)",    Kind::Label,       "Frame3",       1560, 600,  732,  252,   "Réussite",         Face::Window, black,             orange,    "",              Start::Shown },
    { "Label4(3)",    Kind::Label,       "Frame3",       2280, 600,  972,  252,   "Rendement",        Face::Window, black,             orange,    "",              Start::Shown },
    { "Label1(0)",    Kind::Label,       "Frame1",       120,  240,  732,  252,   "Minimum:",         Face::Arial,  none,              none,      "",              Start::Shown },
    { "Label2(0)",    Kind::LeftLabel,   "Frame1",       1080, 240,  732,  252,   "Maximum:",         Face::Arial,  none,              none,      "",              Start::Shown },
    { "Command3",     Kind::Button,      "Frame1",       120,  840,  852,  252,   "Changer",          Face::Arial,  none,              none,      "",              Start::Shown },
    { "Command4",     Kind::Button,      "Frame1",       960,  840,  852,  252,   "Changer",          Face::Arial,  none,              none,      "",              Start::Shown },
    { "Label3",       Kind::Label,       "Frame1",       120,  1200, 1692, 252,   "Nombre de cases:", Face::Window, none,              none,      "",              Start::Shown },
    { "Option1Group", Kind::GroupBox,    "Frame1",       0,    0,    1932, 2172,  "Nombre de cases:", Face::Window, none,              none,      "",              Start::Shown },
    { "Option1(0)",   Kind::Option,      "Option1Group", 360,  1440, 492,  252,   "1",                Face::Window, none,              none,      "",              Start::Shown },
    { "Option1(1)",   Kind::Option,      "Option1Group", 360,  1680, 492,  252,   "2",                Face::Window, none,              none,      "",              Start::Checked },
    { "Option1(2)",   Kind::Option,      "Option1Group", 360,  1920, 492,  252,   "3",                Face::Window, none,              none,      "",              Start::Shown },
    { "Option1(3)",   Kind::Option,      "Option1Group", 1200, 1440, 492,  252,   "4",                Face::Window, none,              none,      "",              Start::Shown },
    { "Option1(4)",   Kind::Option,      "Option1Group", 1200, 1680, 492,  252,   "5",                Face::Window, none,              none,      "",              Start::Shown },
    { "Option1(5)",   Kind::Option,      "Option1Group", 1200, 1920, 492,  252,   "6",                Face::Window, none,              none,      "",              Start::Shown },
};
// clang-format on

// The answers: 40 buttons in rows of ten in the answer frame, those from 0 to
// 12 enabled.
constexpr int answers = 40;
constexpr int answerPitch = 480;
constexpr int largestAnswer = 12;

QFont face(Face face)
{
    const auto make = [](const QStringList &families, double points) {
        QFont font;
        font.setFamilies(families);
        font.setPointSizeF(points);
        return font;
    };
    switch (face) {
    case Face::Window:
        break;
    case Face::Arial:
        return make({ "Liberation Sans", "Arial" }, 7.8);
    case Face::Sans:
        return make({ "Liberation Sans", "MS Sans Serif" }, 9.6);
    case Face::Big:
        return make({ "Liberation Sans", "Arial" }, 28.2);
    case Face::Comic:
        return make({ "Comic Neue", "Comic Sans MS" }, 10.2);
    }
    return make({ "Liberation Sans", "MS Sans Serif" }, 8);
}

QIcon icon(const QString &name)
{
    QIcon icon;
    for (const int pixels : { 16, 32 })
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/%1_%2.xpm").arg(name).arg(pixels)));
    return icon;
}

QLineEdit *textBox(const QString &text, bool readOnly, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(readOnly);
    return box;
}

QLabel *label(const QString &text, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

QWidget *make(const Control &control, QWidget *parent)
{
    const QString text = QString::fromUtf8(control.text);
    const QString picture = QString::fromUtf8(control.picture);
    switch (control.kind) {
    case Kind::Button: {
        auto *button = new QPushButton(text, parent);
        // The hidden button's picture is not drawn at start-up.
        if (!picture.isEmpty() && control.start != Start::Hidden) {
            button->setIcon(icon(picture));
            button->setIconSize(QSize(32, 32));
        }
        return button;
    }
    case Kind::TextBox:
        return textBox(text, false, parent);
    case Kind::ReadOnlyBox:
        return textBox(text, true, parent);
    case Kind::Label:
        return label(text, Qt::AlignHCenter, parent);
    case Kind::LeftLabel:
        return label(text, Qt::AlignLeft, parent);
    case Kind::GroupBox:
        return new QGroupBox(text, parent);
    case Kind::Option:
        return new QRadioButton(text, parent);
    case Kind::Sunken: {
        auto *box = new QFrame(parent);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(2);
        return box;
    }
    case Kind::Cell: {
        auto *cell = new QLabel(parent);
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setScaledContents(true);
        if (!picture.isEmpty())
            cell->setPixmap(QPixmap(QStringLiteral(":/pictures/") + picture));
        return cell;
    }
    }
    return nullptr;
}

void colour(QWidget *widget, const QColor &background, const QColor &foreground)
{
    QPalette palette;
    const bool box = qobject_cast<QLineEdit *>(widget) != nullptr;
    palette.setColor(box ? QPalette::Base : QPalette::Window, background);
    if (foreground.isValid())
        palette.setColor(box ? QPalette::Text : QPalette::WindowText, foreground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A place given in twips, in pixels at the screen's logical resolution.
QRect pixels(const QWidget &client, int left, int top, int width, int height)
{
    const auto x = [&client](int twips) { return qRound(twips * client.logicalDpiX() / 1440.0); };
    const auto y = [&client](int twips) { return qRound(twips * client.logicalDpiY() / 1440.0); };
    return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
}

void build(QWidget &client)
{
    std::map<QString, QWidget *> parents = { { QStringLiteral("client"), &client } };
    for (const Control &control : controls) {
        QWidget *widget = make(control, parents.at(QString::fromUtf8(control.parent)));
        widget->setObjectName(QString::fromUtf8(control.name));
        parents[widget->objectName()] = widget;
        if (control.face != Face::Window)
            widget->setFont(face(control.face));
        if (control.background.isValid())
            colour(widget, control.background, control.foreground);
        widget->setGeometry(
            pixels(client, control.left, control.top, control.width, control.height));
        // A sunken box fits its picture and its frame.
        if (control.kind == Kind::Sunken && *control.picture)
            widget->resize(QSize(32, 32) + QSize(4, 4));
        widget->lower();
        // The clock box shows the time of day until an exercise starts.
        if (widget->objectName() == QLatin1String("Text3"))
            static_cast<QLineEdit *>(widget)->setText(QTime::currentTime().toString(u"HH:mm:ss"));
        if (control.start == Start::Hidden)
            widget->hide();
        else if (control.start == Start::Disabled)
            widget->setEnabled(false);
        else if (control.start == Start::Checked)
            static_cast<QRadioButton *>(widget)->setChecked(true);
    }
    for (int i = 0; i < answers; ++i) {
        auto *button = new QPushButton(QString::number(i), parents.at(QStringLiteral("Frame2")));
        button->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        button->setGeometry(
            pixels(client, 120 + answerPitch * (i % 10), 240 + answerPitch * (i / 10), 372, 372));
        button->lower();
        button->setEnabled(i <= largestAnswer);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brelune CP, same widgets"));
    window.setWindowIcon(icon(QStringLiteral("brelune")));
    window.setFont(face(Face::Window));
    auto *client = new QWidget(&window);
    client->setObjectName(QStringLiteral("client"));
    colour(client, QColor(0, 0, 255), none);
    window.setCentralWidget(client);
    build(*client);

    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->addAction(QStringLiteral("Inscrire son &nom"));
    menu->addAction(QStringLiteral("&Quitter"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(QStringLiteral("&Aide"));
    help->addAction(QStringLiteral("A &propos de ce logiciel"));

    const QSize area = pixels(*client, 0, 0, 7044, 5544).size();
    window.resize(area.width(), area.height() + window.menuBar()->sizeHint().height());
    if (QCoreApplication::arguments().contains(QStringLiteral("--inventory")))
        new InventoryPrinter(window);
    else
        new FirstFrameReporter(window);
    window.show();
    return app.exec();
}
