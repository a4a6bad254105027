#pragma once

class QCoreApplication;

// The whole interface is French, the toolkit's own dialog buttons included:
// installs Qt's French translation, when it is installed on the machine.
void InstallFrenchTranslation(QCoreApplication &app);
