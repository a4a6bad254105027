#pragma once

class QCoreApplication;

// The whole interface is French: installs Qt's French translation of the
// toolkit's own texts, when it is installed on the machine. The dialogs'
// buttons do not depend on it: the program gives their texts itself.
void InstallFrenchTranslation(QCoreApplication &app);
