// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs.h"

#include "spoken_text.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// The buttons speak French even where Qt's translations are not installed;
// Qt's translation, when present, still covers the rest (the text box's
// context menu, for instance).
constexpr QLatin1String OkText("OK");
constexpr QLatin1String CancelText("Annuler");

// Screen readers are told the title and the texts in words, without the
// colons and the addresses' symbols that a French voice would read out.
void tellInWords(QWidget &dialog)
{
    dialog.setAccessibleName(SpokenText(dialog.windowTitle()));
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        label->setAccessibleName(SpokenText(label->text()));
        // A text box is named after its label's text otherwise.
        if (label->buddy())
            label->buddy()->setAccessibleName(label->accessibleName());
    }
}

} // namespace

void QtDialogs::InputBox(QWidget *parent, const QString &prompt, const QString &title,
                         const QString &defaultText, Answered answered)
{
    auto *dialog = new QInputDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setOkButtonText(OkText);
    dialog->setCancelButtonText(CancelText);
    // A window manager shortens a title wider than its window, and the name
    // dialog's is wider than what it holds: the dialog makes room for its
    // title, in the bold face that title bars use, and for the title bar's
    // buttons.
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    const int buttons = 4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int wide = QFontMetrics(titleFont).horizontalAdvance(title) + buttons;
    const QSize fits = dialog->sizeHint();
    dialog->resize(std::max(fits.width(), wide), fits.height());
    tellInWords(*dialog);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answered](int result) {
        answered(result == QDialog::Accepted ? dialog->textValue() : QString());
    });
    // At their own size: a browser would show a dialog full-screen by default.
    dialog->showNormal();
    // What is typed goes into the text box from the start. In a browser, Qt
    // gives the focus to the dialog's default button as it opens it.
    if (auto *field = dialog->findChild<QLineEdit *>())
        field->setFocus();
}

void QtDialogs::MessageBox(QWidget *parent, const QString &text, const QString &title,
                           Closed closed)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Texts typed by the user or corrected by the program are never markup.
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(OkText);
    tellInWords(*box);
    if (closed)
        QObject::connect(box, &QDialog::finished, box, [closed] { closed(); });
    box->showNormal();
}
