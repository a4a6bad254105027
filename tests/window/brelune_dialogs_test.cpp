// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The real dialogs, opened for real: found as the active modal window from a
// timer that fires once each dialog runs, looked at, and answered. Every test
// runs twice: as on a machine without Qt's translations, then with Qt's French
// translation installed; the buttons are French both times.

#include "dialogs.h"
#include "program.h"

#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyle>

#include <functional>

namespace {

// Runs with the next modal dialog once it is open; the dialog must close.
void whenOpen(std::function<void(QWidget *)> answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget *dialog = QApplication::activeModalWidget();
        answer(dialog);
        if (dialog && dialog->isVisible())
            dialog->close();
    });
}

QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    for (const QPushButton *button : dialog->findChildren<QPushButton *>())
        texts << button->text().remove('&');
    return texts;
}

} // namespace

class BreluneDialogsTest : public QObject {
    Q_OBJECT

public:
    explicit BreluneDialogsTest(bool translated) : translated(translated) { }

private slots:
    // The run is what it claims: Qt's own texts are English without the
    // translation and French with it.
    void qtTranslation()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 translated ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
    }

    // The input dialog shows its prompt, title and default text, speaks
    // French, and gives back what was typed.
    void inputDialog()
    {
        QtDialogs dialogs;
        QString title, prompt, initial;
        QStringList buttons;
        whenOpen([&](QWidget *widget) {
            auto *dialog = qobject_cast<QInputDialog *>(widget);
            if (!dialog)
                return;
            title = dialog->windowTitle();
            prompt = dialog->labelText();
            initial = dialog->textValue();
            buttons = buttonTexts(dialog);
            dialog->setTextValue(QStringLiteral("Zoé 7"));
            dialog->accept();
        });
        const QString typed
            = dialogs.InputBox(nullptr, QStringLiteral("Tapez le plus grand nombre à utiliser:"),
                               QStringLiteral("Nombre maximum"), QStringLiteral("10"));
        QCOMPARE(typed, QStringLiteral("Zoé 7"));
        QCOMPARE(title, QStringLiteral("Nombre maximum"));
        QCOMPARE(prompt, QStringLiteral("Tapez le plus grand nombre à utiliser:"));
        QCOMPARE(initial, QStringLiteral("10"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({ "Annuler", "OK" }));
    }

    void inputDialogCancelled()
    {
        QtDialogs dialogs;
        whenOpen([](QWidget *dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                input->setTextValue(QStringLiteral("12"));
                input->reject();
            }
        });
        QCOMPARE(dialogs.InputBox(nullptr, QStringLiteral("?"), QStringLiteral("t"),
                                  QStringLiteral("0")),
                 QString());
    }

    // The message box has no icon and a single OK button, and shows its text
    // as plain text, blanks included.
    void messageBoxThroughTheWindow()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        QMessageBox::Icon icon = QMessageBox::Critical;
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        QStringList buttons;
        whenOpen([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box)
                return;
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            buttons = buttonTexts(box);
            box->button(QMessageBox::Ok)->click();
        });
        pupil.find<QAction>(QStringLiteral("aide"))->trigger();
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(title, QStringLiteral("Aide de Brelune CP"));
        QVERIFY(text.startsWith(QStringLiteral("Il faut compter")));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(buttons, QStringList({ "OK" }));
    }

    // Cancelling the name dialog by its French button erases the name.
    void cancelButtonThroughTheWindow()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        auto *name = pupil.find<QLabel>(QStringLiteral("Label5"));
        name->setText(QStringLiteral("Léa"));
        bool clicked = false;
        whenOpen([&clicked](QWidget *widget) {
            auto *dialog = qobject_cast<QInputDialog *>(widget);
            if (!dialog)
                return;
            dialog->setTextValue(QStringLiteral("Zoé"));
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Annuler")) {
                    clicked = true;
                    button->click();
                }
            }
        });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        QVERIFY(clicked);
        QCOMPARE(name->text(), QString());
    }

    // The name typed into the real dialog reaches the results frame.
    void nameThroughTheWindow()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        whenOpen([](QWidget *widget) {
            if (auto *dialog = qobject_cast<QInputDialog *>(widget)) {
                dialog->setTextValue(QStringLiteral("Léa"));
                dialog->accept();
            }
        });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        QCOMPARE(pupil.text("Label5"), QStringLiteral("Léa"));
    }

    // The name dialog is wide enough for its title, in the bold face of
    // title bars, and for the title bar's three buttons beside it: a window
    // manager would shorten it to "Brelun… joueur".
    void nameDialogAsWideAsItsTitle()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        int width = 0, needed = -1;
        whenOpen([&](QWidget *dialog) {
            if (!dialog)
                return;
            QFont bold = dialog->font();
            bold.setBold(true);
            const int buttons = 3 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            needed = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + buttons;
            width = dialog->width();
        });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

private:
    const bool translated;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BreluneDialogsTest untranslated(false);
    const int untranslatedFailures = QTest::qExec(&untranslated, argc, argv);
    InstallFrenchTranslation(app);
    BreluneDialogsTest translated(true);
    return untranslatedFailures + QTest::qExec(&translated, argc, argv);
}

#include "brelune_dialogs_test.moc"
