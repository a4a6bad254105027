// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program: the display, the application, Qt's French texts, the
// window on the system's clock and random source.

#include "program.h"

#include "brelune.h"
#include "brelune_config.h"
#ifdef Q_OS_WASM
#include "page_view.h"
#endif
#include "picture_file.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallFrenchTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void AddBuiltInFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &name : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

int RunProgram(int argc, char *argv[], const std::function<void(Brelune &)> &beforeShow)
{
    QApplication app(argc, argv);
    // So that a task bar matches the window to its menu entry and icon: the
    // Wayland app id follows the desktop entry's name, and so does the X11
    // class, which Qt takes from the application's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRELUNE_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(BRELUNE_APP_ID));
    // The program reads no picture larger than its picture files may be,
    // its own icons included.
    QImageReader::setAllocationLimit(LargestPictureMegabytes);
    InstallFrenchTranslation(app);
    AddBuiltInFonts();
    FastRandom random;
    SystemWallClock clock;
    QtDialogs dialogs;
    Brelune window(random, clock, dialogs);
    if (beforeShow)
        beforeShow(window);
    // At its own size wherever it runs: a browser, like a phone, would show
    // a window full-screen by default, stretching the layout.
    window.showNormal();
#ifdef Q_OS_WASM
    KeepCentredInPage(window);
#endif
    return app.exec();
}
