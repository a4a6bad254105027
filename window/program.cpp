// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program: the display, the application, Qt's French texts when
// first needed, the window on the system's clock and random source.

#include "program.h"

#include "brelune.h"
#include "brelune_config.h"
#ifdef Q_OS_WASM
#include "page_view.h"
#endif
#include "picture_file.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Watches every event for the first context menu, and the accessibility
// switch, until the translation is in; then goes.
class TranslationWhenNeeded final : public QObject, public QAccessible::ActivationObserver {
public:
    explicit TranslationWhenNeeded(QCoreApplication &app) : QObject(&app), app(app)
    {
        app.installEventFilter(this);
        QAccessible::installActivationObserver(this);
        if (QAccessible::isActive())
            install();
    }

    ~TranslationWhenNeeded() override { QAccessible::removeActivationObserver(this); }

    // Called before Qt's bridge starts serving the screen reader.
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            install();
    }

protected:
    // Application filters see the event before the control that builds the
    // menu from Qt's texts.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu)
            install();
        return false;
    }

private:
    void install()
    {
        if (installed)
            return;
        installed = true;
        app.removeEventFilter(this);
        InstallFrenchTranslation(app);
        // Not at once: Qt may be going through its list of observers.
        deleteLater();
    }

    QCoreApplication &app;
    bool installed = false;
};

} // namespace

void InstallFrenchTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void InstallFrenchTranslationWhenNeeded(QCoreApplication &app)
{
    new TranslationWhenNeeded(app);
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
    InstallFrenchTranslationWhenNeeded(app);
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
