// The floor for start-up with the program's widgets: a Qt main window of the
// same size with the same kinds and numbers of widgets at their places, in
// the same faces, with the same pictures on the buttons and the two shown
// cells, and none of the program's logic. It ends itself after its first
// frame.

#include "first_frame.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

QFont face(const char *family, double points)
{
    QFont font;
    font.setFamilies({ QString::fromLatin1(family) });
    font.setPointSizeF(points);
    return font;
}

void colour(QWidget *widget, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLineEdit *box(QWidget *parent, const QRect &place, const QString &text = QString())
{
    auto *edit = new QLineEdit(text, parent);
    edit->setGeometry(place);
    edit->setAlignment(Qt::AlignCenter);
    edit->setReadOnly(true);
    return edit;
}

QLabel *label(QWidget *parent, const QRect &place, const QString &text)
{
    auto *shown = new QLabel(text, parent);
    shown->setGeometry(place);
    shown->setWordWrap(true);
    shown->setAutoFillBackground(true);
    return shown;
}

QPushButton *pictureButton(QWidget *parent, const QRect &place, const QString &caption,
                           const char *picture)
{
    QIcon icon(QStringLiteral(":/icons/%1_32.xpm").arg(QLatin1String(picture)));
    auto *button = new QPushButton(icon, caption, parent);
    button->setIconSize(QSize(32, 32));
    button->setGeometry(place);
    button->setFont(face("Liberation Sans", 7.8));
    return button;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("same widgets"));
    window.setFont(face("Liberation Sans", 8));
    auto *client = new QWidget(&window);
    colour(client, QColor(0, 0, 255));
    window.setCentralWidget(client);
    window.menuBar()->addMenu(QStringLiteral("&Menu"))->addAction(QStringLiteral("Quitter"));
    window.menuBar()->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("Aide"));

    auto *graph = new QFrame(client);
    graph->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    graph->setGeometry(0, 0, 89, 169);
    colour(graph, Qt::black);

    auto *results = new QGroupBox(QStringLiteral("Résultats"), client);
    results->setGeometry(88, 0, 385, 89);
    colour(results, Qt::black);
    label(results, QRect(16, 16, 217, 25), QString())->setFont(face("Comic Neue", 10.2));
    const char *headings[] = { "Temps", "Score", "Réussite", "Rendement" };
    for (int i = 0; i < 4; ++i) {
        label(results, QRect(8 + 48 * i, 40, 49, 17), QString::fromUtf8(headings[i]));
        box(results, QRect(8 + 48 * i, 56, 49, 19), QStringLiteral("0"));
    }
    box(client, QRect(320, 24, 65, 53))->setFont(face("Liberation Sans", 28.2));
    pictureButton(client, QRect(400, 8, 65, 49), QStringLiteral("Commencer"), "traffic_light");
    pictureButton(client, QRect(400, 56, 65, 33), QString(), "stop");
    pictureButton(client, QRect(32, 280, 81, 49), QStringLiteral("Régler"), "spanner");
    pictureButton(client, QRect(104, 168, 353, 41), QStringLiteral(" Suite  "), "hand")->hide();

    for (int i = 0; i < 6; ++i) {
        auto *cell = new QLabel(client);
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setScaledContents(true);
        cell->setGeometry(104 + 56 * i, 96, 58, 62);
        if (i < 2)
            cell->setPixmap(QPixmap(QStringLiteral(":/pictures/img%1.gif").arg(i + 1)));
        else
            cell->hide();
    }
    for (int i = 0; i < 2; ++i) {
        label(client, QRect(16 + 56 * i, 232, 57, 17), QStringLiteral("Minimum"));
        box(client, QRect(16 + 56 * i, 248, 57, 25), QStringLiteral("0"))
            ->setFont(face("Liberation Sans", 9.6));
    }
    box(client, QRect(8, 184, 41, 19))->hide();

    auto *answers = new QGroupBox(QStringLiteral("Réponse:"), client);
    answers->setGeometry(136, 216, 329, 145);
    for (int i = 0; i < 40; ++i)
        (new QPushButton(QString::number(i), answers))
            ->setGeometry(8 + 32 * (i % 10), 16 + 32 * (i / 10), 25, 25);
    answers->hide();

    auto *settings = new QGroupBox(QStringLiteral("Réglages"), client);
    settings->setGeometry(8, 216, 129, 145);
    for (int i = 0; i < 2; ++i) {
        label(settings, QRect(8 + 64 * i, 16, 49, 17), QStringLiteral("Minimum:"));
        (new QPushButton(QStringLiteral("Changer"), settings))->setGeometry(8 + 56 * i, 56, 57, 17);
    }
    label(settings, QRect(8, 80, 113, 17), QStringLiteral("Nombre de cases:"));
    for (int i = 0; i < 6; ++i)
        (new QRadioButton(QString::number(i + 1), settings))
            ->setGeometry(24 + 56 * (i / 3), 96 + 16 * (i % 3), 33, 17);
    settings->hide();

    for (const char *face : { "smile", "sad" }) {
        auto *picture = new QLabel(client);
        picture->setPixmap(QPixmap(QStringLiteral(":/icons/%1_32.xpm").arg(QLatin1String(face))));
        picture->setGeometry(16, 176, 36, 36);
        picture->hide();
    }
    QTimer clock;
    clock.start(1000);

    window.resize(470, 370 + window.menuBar()->sizeHint().height());
    new FirstFrameReporter(window);
    window.show();
    return app.exec();
}
