// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the window, phase by phase: every control a
// pupil or a helper can reach has a French name and its tooltip as its
// description, in words where the tooltip has a symbol a voice would say.

#include "window_driver.h"

#include <QAccessible>

namespace {

struct Spoken {
    QString name, description;
    QAccessible::Role role;
};

// Every control of the window that the accessibility tree shows, by name.
QMap<QString, Spoken> walk(QAccessibleInterface *node, QMap<QString, Spoken> found = {})
{
    if (!node)
        return found;
    const QString control = node->object() ? node->object()->objectName() : QString();
    if (!control.isEmpty() && control != QStringLiteral("client"))
        found[control]
            = { node->text(QAccessible::Name), node->text(QAccessible::Description), node->role() };
    for (int i = 0; i < node->childCount(); ++i)
        found = walk(node->child(i), found);
    return found;
}

} // namespace

class BreluneAccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Every showing control has a name, and its tooltip as its description,
    // but for the tooltips told in words.
    static void everyShowingControlIsNamed(WindowDriver &pupil)
    {
        const QHash<QString, QString> toldInWords = {
            { "Text6", "Réponses justes sur Nombre d'essais." },
            { "Picture3", "Erreur ! recompte" },
        };
        const QMap<QString, Spoken> tree
            = walk(QAccessible::queryAccessibleInterface(pupil.window.get()));
        for (QWidget *control : pupil.window->findChildren<QWidget *>()) {
            if (control->objectName().isEmpty() || !control->isVisible()
                || control->objectName() == QStringLiteral("client")
                || control->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            const QString name = control->objectName();
            QVERIFY2(tree.contains(name), qPrintable(name + " is not in the tree"));
            QVERIFY2(!tree[name].name.trimmed().isEmpty(), qPrintable(name + " has no name"));
            if (!control->toolTip().isEmpty())
                QCOMPARE(tree[name].description, toldInWords.value(name, control->toolTip()));
        }
    }

    static void
    expectSpoken(WindowDriver &pupil,
                 const std::vector<std::tuple<QString, QString, QAccessible::Role>> &rows)
    {
        const QMap<QString, Spoken> tree
            = walk(QAccessible::queryAccessibleInterface(pupil.window.get()));
        for (const auto &[control, name, role] : rows) {
            QVERIFY2(tree.contains(control), qPrintable(control));
            QCOMPARE(tree[control].name, name);
            QCOMPARE(tree[control].role, role);
        }
    }

private slots:
    void afterStartUp()
    {
        WindowDriver pupil;
        everyShowingControlIsNamed(pupil);
        expectSpoken(pupil,
                     { { "Command6", "Commencer", QAccessible::Button },
                       { "Command7", "Finir l'exercice", QAccessible::Button },
                       { "Command5", "Régler", QAccessible::Button },
                       { "Text3", "Temps", QAccessible::EditableText },
                       { "Text6", "Score", QAccessible::EditableText },
                       { "Text8", "Réussite", QAccessible::EditableText },
                       { "Text7", "Rendement", QAccessible::EditableText },
                       { "Text5", "Réponse du joueur", QAccessible::EditableText },
                       { "Text1", "Minimum", QAccessible::EditableText },
                       { "Text2", "Maximum", QAccessible::EditableText },
                       { "Label4(0)", "Temps", QAccessible::StaticText },
                       { "Label5", "Nom du joueur", QAccessible::StaticText },
                       { "Picture2", "Trace graphique des réponses", QAccessible::Chart },
                       { "Image1(0)", "1 point", QAccessible::Graphic },
                       { "Image1(1)", "2 points", QAccessible::Graphic },
                       { "Frame3", "Résultats", QAccessible::Grouping } });
    }

    // A question names its cells by their dots, and the answer frame by the
    // question in the cells' words; the answer buttons by their numbers,
    // which are also their descriptions.
    void questionShown()
    {
        WindowDriver pupil;
        pupil.question(4, { 0, 4 });
        QVERIFY(pupil.click("Command6"));
        everyShowingControlIsNamed(pupil);
        expectSpoken(
            pupil,
            { { "Image1(0)", "0 point", QAccessible::Graphic },
              { "Image1(1)", "4 points", QAccessible::Graphic },
              { "Command2(12)", "12", QAccessible::Button },
              { "Frame2", "Nouvelle question, 0 point, 4 points", QAccessible::Grouping } });
    }

    // After a right answer the cells say "Bravo !", and so does " Suite  "
    // first; the wrong answer's face says what it says on the screen.
    void afterAnswers()
    {
        WindowDriver pupil;
        pupil.question(4, { 1, 3 });
        QVERIFY(pupil.click("Command6"));
        QVERIFY(pupil.answer(5));
        everyShowingControlIsNamed(pupil);
        expectSpoken(pupil, { { "Picture3", "Erreur ! recompte", QAccessible::Graphic } });
        QVERIFY(pupil.answer(4));
        everyShowingControlIsNamed(pupil);
        expectSpoken(pupil,
                     { { "Image1(5)", "Bravo !", QAccessible::Graphic },
                       { "Picture1", "Bravo !", QAccessible::Graphic },
                       { "Command1", "Bravo ! Suite", QAccessible::Button } });
    }

    // The two "Changer" buttons say which bound they change; the options
    // say what they count.
    void settingsOpen()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        pupil.dialogs.Answer({ QStringLiteral("Zoé") });
        pupil.find<QAction>(QStringLiteral("Saisie_nom"))->trigger();
        everyShowingControlIsNamed(pupil);
        expectSpoken(pupil,
                     { { "Command3", "Changer le minimum", QAccessible::Button },
                       { "Command4", "Changer le maximum", QAccessible::Button },
                       { "Option1(0)", "1 case", QAccessible::RadioButton },
                       { "Option1(1)", "2 cases", QAccessible::RadioButton },
                       { "Option1(2)", "3 cases", QAccessible::RadioButton },
                       { "Option1(5)", "6 cases", QAccessible::RadioButton },
                       { "Label3", "Nombre de cases", QAccessible::StaticText },
                       { "Option1Group", "Nombre de cases", QAccessible::Client },
                       { "Label5", "Zoé", QAccessible::StaticText } });
        // The options belong to one group, named by the label above them.
        for (QRadioButton *button : BreluneProbe::Options(*pupil.window)) {
            QAccessibleInterface *option = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(option->parent()->text(QAccessible::Name), QStringLiteral("Nombre de cases"));
            const auto labels = option->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name),
                     QStringLiteral("Nombre de cases"));
        }
    }

    // Screen readers find the options in reading order, "1 case" first, and
    // each option where the group lists it.
    void optionsInReadingOrder()
    {
        WindowDriver pupil;
        QVERIFY(pupil.click("Command5"));
        QAccessibleInterface *group
            = QAccessible::queryAccessibleInterface(pupil.find(QStringLiteral("Option1Group")));
        QStringList listed;
        for (int i = 0; i < group->childCount(); ++i) {
            QAccessibleInterface *option = group->child(i);
            listed << option->text(QAccessible::Name);
            QCOMPARE(group->indexOfChild(option), i);
            QCOMPARE(option->parent()->object(), group->object());
        }
        QCOMPARE(listed,
                 QStringList({ "1 case", "2 cases", "3 cases", "4 cases", "5 cases", "6 cases" }));
    }
};

QTEST_MAIN(BreluneAccessibilityTest)
#include "brelune_accessibility_test.moc"
