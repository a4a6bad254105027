/*
 * Gives the toolkit's own texts their French form, when Qt's translation is installed.
 */
#include "french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallFrenchTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // Failing to load, the translator is deleted rather than left owned by app.
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
