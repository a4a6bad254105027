// The menu bar.

#include "brelune.h"

#include <QMenuBar>

void Brelune::BuildMenus()
{
    Menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    Menu->setObjectName(QStringLiteral("Menu"));
    Saisie_nom = Menu->addAction(QStringLiteral("Inscrire son &nom"));
    Saisie_nom->setObjectName(QStringLiteral("Saisie_nom"));
    quitter = Menu->addAction(QStringLiteral("&Quitter"));
    quitter->setObjectName(QStringLiteral("quitter"));

    Help = menuBar()->addMenu(QStringLiteral("&?"));
    Help->setObjectName(QStringLiteral("Help"));
    aide = Help->addAction(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("aide"));
    about = Help->addAction(QStringLiteral("A &propos de ce logiciel"));
    about->setObjectName(QStringLiteral("about"));
}
