// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Plain Qt, built for the web beside the page: a window whose button opens
// an input dialog as the program's dialogs open theirs, and a label that
// shows what the dialog gave back. The browser test checks on it where Qt
// puts the keyboard as the dialog opens.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *open = new QPushButton(QStringLiteral("Ouvrir"));
    auto *answer = new QLabel(QStringLiteral("Rien"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(open);
    layout->addWidget(answer);
    QObject::connect(open, &QPushButton::clicked, &window, [&window, answer] {
        auto *dialog = new QInputDialog(&window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setLabelText(QStringLiteral("Nombre"));
        dialog->setTextValue(QStringLiteral("10"));
        // Named for screen readers too, through which the test reads it.
        QObject::connect(dialog, &QInputDialog::textValueSelected, answer,
                         [answer](const QString &text) {
                             answer->setText("Lu " + text);
                             answer->setAccessibleName(answer->text());
                         });
        dialog->showNormal();
    });
    window.resize(400, 300);
    window.showNormal();
    return app.exec();
}
