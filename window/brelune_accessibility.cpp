// What screen readers say of the controls. Buttons, labels, frames and
// options speak their captions and every control its tooltip as its
// description; these names are for the controls whose caption is missing or
// says too little.

#include "brelune.h"

#include "graphical_button.h"
#include "picture_box.h"

#include <QLabel>
#include <QLineEdit>

QString DotsName(int dots)
{
    return dots == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(dots);
}

void Brelune::NameControls()
{
    const std::pair<QWidget *, const char *> names[] = {
        { Command7, "Finir l'exercice" },
        { Command1, "Suite" },
        { Text1, "Minimum" },
        { Text2, "Maximum" },
        { Text3, "Temps" },
        { Text5, "Réponse du joueur" },
        { Text6, "Score" },
        { Text7, "Rendement" },
        { Text8, "Réussite" },
        { Label5, "Nom du joueur" },
        { Picture1, "Bravo !" },
        { Picture3, "Erreur ! recompte..." },
        { Picture2, "Trace graphique des réponses" },
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(QString::fromUtf8(name));
    // The cells as laid out: cell i shows i + 1 dots.
    for (int i = 0; i < 6; ++i)
        Image1[i]->setAccessibleName(DotsName(i + 1));
}
