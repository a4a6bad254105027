// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar and its commands: the pupil's name, help, about and quitting.
// None of them touches the exercise.

#include "brelune.h"

#include "brelune_config.h"
#include "named.h"

#include <QLabel>
#include <QMenuBar>

// Both menus hang on the window's menu bar; the '&' in each caption marks the letter used with
// Alt, so "&Quitter" answers Alt+Q, and each item goes through named() with the text of the member
// that keeps it.
void Brelune::BuildMenus()
{
    Menu = named(menuBar()->addMenu(QStringLiteral("&Menu")), QStringLiteral("Menu"));
    Saisie_nom
        = named(Menu->addAction(QStringLiteral("Inscrire son &nom")), QStringLiteral("Saisie_nom"));
    quitter = named(Menu->addAction(QStringLiteral("&Quitter")), QStringLiteral("quitter"));

    Help = named(menuBar()->addMenu(QStringLiteral("&?")), QStringLiteral("Help"));
    aide = named(Help->addAction(QStringLiteral("&Aide")), QStringLiteral("aide"));
    about = named(Help->addAction(QStringLiteral("A &propos de ce logiciel")),
                  QStringLiteral("about"));
}

// InputBox returns at once; the lambda runs only when the dialog is answered or cancelled, so the
// label changes afterwards.
void Brelune::Saisie_nomClick()
{
    // The dialog always opens empty; cancelling it erases the name.
    dialogs.InputBox(this, QStringLiteral("Tapez votre nom:"),
                     QStringLiteral("Brelune CP: saisie du nom du joueur"), QString(),
                     [this](const QString &name) {
                         Label5->setText(name);
                         // An empty name would leave the label with no spoken name, so screen
                         // readers then hear "Nom du joueur" instead.
                         Label5->setAccessibleName(name.isEmpty() ? QStringLiteral("Nom du joueur")
                                                                  : name);
                     });
}

void Brelune::quitterClick()
{
    close();
}

void Brelune::aideClick()
{
    // The empty callback means nothing follows the box's closing; MessageBox connects no handler
    // in that case.
    dialogs.MessageBox(this,
                       QStringLiteral("Il faut compter le nombre de points sur les brelune puis "
                                      "cliquer sur le bouton correspondant pour répondre."),
                       QStringLiteral("Aide de Brelune CP"), {});
}

void Brelune::aboutClick()
{
    // Each value comes from the configured header as UTF-8; the box shows plain text, so the web
    // address stays unlinked, indented by the tab.
    const QString text = QStringLiteral("Programme éducatif Cycle II") + '\n'
        + QStringLiteral("Licence:      logiciel libre, GNU GPL version 3 ou ultérieure") + '\n'
        + QStringLiteral("Auteur:      %1      %2")
              .arg(QString::fromUtf8(BRELUNE_AUTHOR), QString::fromUtf8(BRELUNE_VERSION_DATE))
        + "\n\n" + QStringLiteral("Mises à jour sur Internet:") + '\n' + '\t'
        + QString::fromUtf8(BRELUNE_WEB_ADDRESS) + '\n'
        + QStringLiteral("Contact:      %1").arg(QString::fromUtf8(BRELUNE_CONTACT));
    // The version is project()'s, through the configured header.
    dialogs.MessageBox(
        this, text,
        QStringLiteral("A propos de Brelune CP %1").arg(QString::fromUtf8(BRELUNE_VERSION)), {});
}
