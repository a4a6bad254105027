// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up with the program's widgets: a Qt main window of the
// same size holding plain Qt widgets made from the window's own layout
// (WindowLayout: the same kinds, places, sizes, texts, faces and colours), as
// a first start shows them, with the pictures shown at start-up. It reads
// the layout's data and the core's default settings, and runs nothing else of
// the program: none of its own widgets, handlers, exercise or timer, so that
// a regression in the program's controls costs the program alone. It ends
// itself after its first frame.

#include "first_frame.h"
#include "layout_row.h"
#include "load_defaults.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>

#include <algorithm>
#include <map>

namespace {

// The window's pictures, compiled into its library.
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

QLabel *label(const LayoutRow &row, QWidget *parent)
{
    auto *label = new QLabel(row.caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(row.look.alignment | Qt::AlignTop);
    label->setAutoFillBackground(true);
    return label;
}

QLabel *framed(QFrame::Shape shape, QFrame::Shadow shadow, int lineWidth, QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setFrameStyle(shape | shadow);
    box->setLineWidth(lineWidth);
    return box;
}

// The plain Qt widget of a row's kind. Pictures are decoded only for what
// the first frame shows: a cell's when it is shown, below.
QWidget *make(const LayoutRow &row, QWidget *parent)
{
    const bool shown = row.start != StartState::Hidden;
    switch (row.kind) {
    case ControlKind::GraphicalButton: {
        auto *button = new QPushButton(row.caption, parent);
        if (shown) {
            button->setIcon(icon(row.picture));
            button->setIconSize(QSize(32, 32));
        }
        return button;
    }
    case ControlKind::Button:
        return new QPushButton(row.caption, parent);
    case ControlKind::TextBox:
        return textBox(row.caption, false, parent);
    case ControlKind::ReadOnlyTextBox:
    case ControlKind::ResultBox:
        return textBox(row.caption, true, parent);
    case ControlKind::Label:
        return label(row, parent);
    case ControlKind::Frame:
    case ControlKind::OptionGroup:
        return new QGroupBox(row.caption, parent);
    case ControlKind::Option:
        return new QRadioButton(row.caption, parent);
    case ControlKind::PictureBox:
    case ControlKind::GraphBox: {
        QLabel *box = framed(QFrame::Panel, QFrame::Sunken, 2, parent);
        if (shown && !row.picture.isEmpty())
            box->setPixmap(icon(row.picture).pixmap(32, 32));
        return box;
    }
    case ControlKind::ImageBox: {
        QLabel *cell = framed(QFrame::Box, QFrame::Plain, 1, parent);
        cell->setScaledContents(true);
        return cell;
    }
    }
    qFatal("no plain widget for %s", qPrintable(row.name));
}

void colour(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette;
    const bool box = qobject_cast<QLineEdit *>(widget) != nullptr;
    palette.setColor(box ? QPalette::Base : QPalette::Window, background);
    if (text.isValid())
        palette.setColor(box ? QPalette::Text : QPalette::WindowText, text);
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

// The rows' widgets, each behind those of its container made before it.
std::map<QString, QWidget *> build(const std::vector<LayoutRow> &rows, QWidget &client)
{
    std::map<QString, QWidget *> widgets = { { client.objectName(), &client } };
    for (const LayoutRow &row : rows) {
        QWidget *widget = make(row, widgets.at(row.parent));
        widget->setObjectName(row.name);
        widgets[row.name] = widget;
        if (row.font)
            widget->setFont(*row.font);
        if (row.look.background.isValid())
            colour(widget, row.look.background, row.look.text);
        if (!row.toolTip.isEmpty())
            widget->setToolTip(row.toolTip);
        if (!row.accessibleName.isEmpty())
            widget->setAccessibleName(row.accessibleName);
        widget->setGeometry(pixels(client, row.left, row.top, row.width, row.height));
        // A picture box fits its picture and its frame.
        if ((row.kind == ControlKind::PictureBox || row.kind == ControlKind::GraphBox)
            && !row.picture.isEmpty())
            widget->resize(QSize(32, 32) + QSize(4, 4));
        widget->lower();
        switch (row.start) {
        case StartState::Shown:
            break;
        case StartState::Hidden:
            widget->hide();
            break;
        case StartState::Disabled:
            widget->setEnabled(false);
            break;
        case StartState::Selected:
            if (auto *option = qobject_cast<QRadioButton *>(widget))
                option->setChecked(true);
            break;
        }
    }
    return widgets;
}

// What a first start shows beyond the rows: the default settings' bounds and
// cells, the figures of the answers and options, and the time of day in the
// clock box.
void showDefaults(const std::map<QString, QWidget *> &widgets, const std::vector<LayoutRow> &rows)
{
    ExerciseState state;
    FastRandom random;
    LoadDefaults(state, random);
    const auto name = [](const char *array, int index) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
    };
    const auto widget = [&widgets](const QString &name) { return widgets.at(name); };
    for (int i = 0; widgets.contains(name("Command2", i)); ++i) {
        auto *answer = static_cast<QPushButton *>(widget(name("Command2", i)));
        answer->setText(QString::number(i));
        answer->setToolTip(QString::number(i));
        answer->setEnabled(i >= state.MinValue && i <= state.MaxValue);
    }
    for (int i = 0; i < LargestCellCount; ++i)
        static_cast<QRadioButton *>(widget(name("Option1", i)))->setText(QString::number(i + 1));
    // A cell first shown shows its built-in picture.
    for (int i = 0; i < state.CellCount; ++i) {
        const LayoutRow &row = *std::ranges::find(rows, name("Image1", i), &LayoutRow::name);
        auto *cell = static_cast<QLabel *>(widget(row.name));
        cell->setPixmap(QPixmap(QStringLiteral(":/pictures/") + row.picture));
        cell->show();
    }
    static_cast<QLineEdit *>(widget(QStringLiteral("Text1")))
        ->setText(QString::number(state.MinValue));
    static_cast<QLineEdit *>(widget(QStringLiteral("Text2")))
        ->setText(QString::number(state.MaxValue));
    static_cast<QLineEdit *>(widget(QStringLiteral("Text3")))
        ->setText(QTime::currentTime().toString(u"HH:mm:ss"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Layout layout = WindowLayout();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brelune CP, same widgets"));
    window.setWindowIcon(icon(QStringLiteral("brelune")));
    window.setFont(layout.font);
    auto *client = new QWidget(&window);
    client->setObjectName(QStringLiteral("client"));
    colour(client, layout.background, QColor());
    window.setCentralWidget(client);
    showDefaults(build(layout.rows, *client), layout.rows);

    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->addAction(QStringLiteral("Inscrire son &nom"));
    menu->addAction(QStringLiteral("&Quitter"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(QStringLiteral("&Aide"));
    help->addAction(QStringLiteral("A &propos de ce logiciel"));

    const QSize area = pixels(*client, 0, 0, layout.width, layout.height).size();
    window.resize(area.width(), area.height() + window.menuBar()->sizeHint().height());
    new FirstFrameReporter(window);
    window.show();
    return app.exec();
}
