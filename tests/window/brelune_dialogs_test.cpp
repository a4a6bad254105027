// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The real dialogs, opened for real: found as the active modal window once
// opened, looked at, and answered. Every test
// runs twice: as on a machine without Qt's translations, then with Qt's French
// translation installed; the buttons are French both times.

#include "dialogs.h"
#include "program.h"

#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

namespace {

// The dialog open on top, which the test answers and so closes.
template <typename Dialog> Dialog *openDialog()
{
    return qobject_cast<Dialog *>(QApplication::activeModalWidget());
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
        QString typed = QStringLiteral("not answered");
        dialogs.InputBox(nullptr, QStringLiteral("Tapez le plus grand nombre à utiliser:"),
                         QStringLiteral("Nombre maximum"), QStringLiteral("10"),
                         [&typed](const QString &text) { typed = text; });
        auto *dialog = openDialog<QInputDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(typed, QStringLiteral("not answered"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Nombre maximum"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Tapez le plus grand nombre à utiliser:"));
        QCOMPARE(dialog->textValue(), QStringLiteral("10"));
        // What is typed goes into the text box.
        QCOMPARE(dialog->focusWidget(), dialog->findChild<QLineEdit *>());
        QStringList buttons = buttonTexts(dialog);
        dialog->setTextValue(QStringLiteral("Zoé 7"));
        dialog->accept();
        QCOMPARE(typed, QStringLiteral("Zoé 7"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({ "Annuler", "OK" }));
    }

    void inputDialogCancelled()
    {
        QtDialogs dialogs;
        QString typed = QStringLiteral("not answered");
        dialogs.InputBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), QStringLiteral("0"),
                         [&typed](const QString &text) { typed = text; });
        auto *input = openDialog<QInputDialog>();
        QVERIFY(input);
        input->setTextValue(QStringLiteral("12"));
        input->reject();
        QCOMPARE(typed, QString());
    }

    // The message box has no icon and a single OK button, and shows its text
    // as plain text, blanks included.
    void messageBoxThroughTheWindow()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        pupil.find<QAction>(QStringLiteral("aide"))->trigger();
        auto *box = openDialog<QMessageBox>();
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowTitle(), QStringLiteral("Aide de Brelune CP"));
        QVERIFY(box->text().startsWith(QStringLiteral("Il faut compter")));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(buttonTexts(box), QStringList({ "OK" }));
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void messagesBeforeTheCorrection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cellsBefore");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("after");
        const auto row = [](const char *name, const char *button, const char *typed,
                            int cellsBefore, int messages, const char *after) {
            QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(typed)
                                << cellsBefore << messages << QString::fromLatin1(after);
        };
        row("minimum 12", "Command3", "12", 2, 1, "11-12, 2 cells (2 shown), answers 11-12");
        row("maximum 20 with 1 cell", "Command4", "20", 1, 1,
            "0-20, 4 cells (4 shown), answers 0-20");
        row("maximum 40", "Command4", "40", 2, 2, "0-36, 6 cells (6 shown), answers 0-36");
    }

    // The handler goes on once its message is closed: while each message is
    // open, the boxes, the option, the cells and the answers are as they
    // were; a correction with two messages shows the second after the first.
    void messagesBeforeTheCorrection()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(int, cellsBefore);
        QFETCH(int, messages);
        QFETCH(QString, after);
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        QVERIFY(pupil.click("Command5"));
        if (cellsBefore != 2)
            QVERIFY(pupil.click(QStringLiteral("Option1(%1)").arg(cellsBefore - 1)));
        const auto settings = [&pupil] {
            return QStringLiteral("%1-%2, %3 cells (%4 shown), answers %5")
                .arg(pupil.text("Text1"), pupil.text("Text2"))
                .arg(pupil.selectedCells())
                .arg(pupil.shownCells())
                .arg(pupil.enabledAnswers());
        };
        const QString before = settings();
        QVERIFY(pupil.click(button));
        auto *input = openDialog<QInputDialog>();
        QVERIFY(input);
        input->setTextValue(typed);
        input->accept();
        int shown = 0;
        while (auto *box = openDialog<QMessageBox>()) {
            QCOMPARE(box->windowTitle(), QStringLiteral("Attention !"));
            QCOMPARE(settings(), before);
            box->button(QMessageBox::Ok)->click();
            QVERIFY(++shown <= messages);
        }
        QCOMPARE(shown, messages);
        QCOMPARE(settings(), after);
    }

    // Cancelling the name dialog by its French button erases the name.
    void cancelButtonThroughTheWindow()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        auto *name = pupil.find<QLabel>(QStringLiteral("Label5"));
        name->setText(QStringLiteral("Léa"));
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        auto *dialog = openDialog<QInputDialog>();
        QVERIFY(dialog);
        dialog->setTextValue(QStringLiteral("Zoé"));
        bool clicked = false;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Annuler")) {
                clicked = true;
                button->click();
            }
        }
        QVERIFY(clicked);
        QCOMPARE(name->text(), QString());
    }

    // The name typed into the real dialog reaches the results frame.
    void nameThroughTheWindow()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        auto *dialog = openDialog<QInputDialog>();
        QVERIFY(dialog);
        dialog->setTextValue(QStringLiteral("Léa"));
        dialog->accept();
        QCOMPARE(pupil.text("Label5"), QStringLiteral("Léa"));
    }

    // The name dialog is wide enough for its title, in the bold face of
    // title bars, and for the title bar's three buttons beside it: a window
    // manager would shorten it to "Brelun… joueur".
    void nameDialogAsWideAsItsTitle()
    {
        QtDialogs dialogs;
        WindowDriver pupil({ .dialogs = &dialogs });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        auto *dialog = openDialog<QInputDialog>();
        QVERIFY(dialog);
        QFont bold = dialog->font();
        bold.setBold(true);
        const int buttons = 3 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int needed = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + buttons;
        const int width = dialog->width();
        dialog->reject();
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
