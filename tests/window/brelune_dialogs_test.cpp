// The real dialogs, opened for real: found as the active modal window from a
// timer that fires once each dialog runs, looked at, and answered.

#include "brelune.h"
#include "dialogs.h"
#include "french.h"

#include "fake_clock.h"
#include "scripted_random.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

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

private slots:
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
        ScriptedRandom random;
        FakeClock clock;
        QtDialogs dialogs;
        Brelune window(random, clock, dialogs);
        window.show();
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
        window.findChild<QAction *>(QStringLiteral("aide"))->trigger();
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(title, QStringLiteral("Aide de Brelune CP"));
        QVERIFY(text.startsWith(QStringLiteral("Il faut compter")));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(buttons, QStringList({ "OK" }));
    }

    // The name typed into the real dialog reaches the results frame.
    void nameThroughTheWindow()
    {
        ScriptedRandom random;
        FakeClock clock;
        QtDialogs dialogs;
        Brelune window(random, clock, dialogs);
        window.show();
        whenOpen([](QWidget *widget) {
            if (auto *dialog = qobject_cast<QInputDialog *>(widget)) {
                dialog->setTextValue(QStringLiteral("Léa"));
                dialog->accept();
            }
        });
        window.findChild<QAction *>(QStringLiteral("Saisie_nom"))->trigger();
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("Léa"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallFrenchTranslation(app);
    BreluneDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "brelune_dialogs_test.moc"
