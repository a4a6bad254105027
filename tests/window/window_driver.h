// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "brelune.h"
#include "client_area.h"
#include "picture_files.h"
#include "read_only_box.h"

#include "brelune_probe.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "scripted_random.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// What a window test sets up otherwise than most.
struct WindowSetup {
    // 12 December 2026, 14:05:09.
    static constexpr long long startOfSession = 20'799LL * 86400 + 14 * 3600 + 5 * 60 + 9;

    // Shown and exposed at once; else the test calls WindowDriver::show().
    bool shown = true;
    // Where the fake wall clock starts, in seconds since 1970.
    long long clockStart = startOfSession;
    // Seams that stand in for the fakes: a seeded generator, the real
    // dialogs. They must outlive the driver.
    RandomSource *random = nullptr;
    Dialogs *dialogs = nullptr;
};

// The one set-up of the window tests: a window on fake seams, with the means
// to click it as a pupil would and to read what it shows.
class WindowDriver {
public:
    ScriptedRandom random;
    FakeClock clock;
    FakeDialogs dialogs;
    std::unique_ptr<Brelune> window;
    bool shown = false;

    explicit WindowDriver(const WindowSetup &setup = {}) : clock(setup.clockStart)
    {
        window = std::make_unique<Brelune>(setup.random ? *setup.random : random, clock,
                                           setup.dialogs ? *setup.dialogs : dialogs);
        if (setup.shown)
            show();
    }

    // The window holds references to the seams above.
    WindowDriver(const WindowDriver &) = delete;
    WindowDriver &operator=(const WindowDriver &) = delete;

    bool show()
    {
        window->show();
        shown = QTest::qWaitForWindowExposed(window.get());
        return shown;
    }

    template <typename Control = QWidget> Control *find(const QString &name) const
    {
        auto *control = window->findChild<Control *>(name);
        if (!control)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }

    // What a text box or a label shows.
    QString text(const QString &name) const
    {
        if (const auto *box = window->findChild<QLineEdit *>(name))
            return box->text();
        return find<QLabel>(name)->text();
    }

    // Clicks a button, which must be showing and enabled, as a pupil can only
    // click those; false when it is not.
    bool click(const QString &name)
    {
        auto *button = find<QAbstractButton>(name);
        if (!button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    bool answer(int number) { return click(QStringLiteral("Command2(%1)").arg(number)); }

    // Scripts the random numbers of a question with the given total and faces
    // (the faces of a repeated total are not rolled).
    void question(int total, const std::vector<int> &faces)
    {
        const ExerciseState &state = BreluneProbe::State(*window);
        random.Add({ (total - state.MinValue + 0.5) / (state.MaxValue + 1 - state.MinValue) });
        for (int face : faces)
            random.Add({ (face + 0.5) / 7 });
    }

    void tick() { BreluneProbe::Tick(*window); }

    // The enabled and visible states of the controls that mark the phase.
    QString phase() const
    {
        const auto enabled = [this](const char *name) {
            return QStringLiteral("%1 %2").arg(
                name, find(QLatin1String(name))->isEnabled() ? "enabled" : "disabled");
        };
        const auto visible = [this](const char *name) {
            return QStringLiteral("%1 %2").arg(
                name, find(QLatin1String(name))->isVisible() ? "shown" : "hidden");
        };
        const bool running = find<QTimer>(QStringLiteral("Timer1"))->isActive();
        return QStringList({ enabled("Command5"), enabled("Command6"), enabled("Command7"),
                             visible("Command1"), visible("Frame1"), visible("Frame2"),
                             running ? "Timer1 running" : "Timer1 stopped" })
            .join(QStringLiteral(", "));
    }

    // The colours that mark the phase: the window's, the clock box's and the
    // answer box's, with the answer and the face boxes that show.
    QString colours() const
    {
        const auto base = [this](const char *name) {
            return find<ReadOnlyBox>(QLatin1String(name))->Background().name();
        };
        QStringList parts = {
            "window " + find<ClientArea>(QStringLiteral("client"))->Colour().name(),
            QStringLiteral("Text3 ") + base("Text3"),
            QStringLiteral("Text5 \"%1\" on %2").arg(text(QStringLiteral("Text5")), base("Text5")),
        };
        for (const char *face : { "Picture1", "Picture3" }) {
            if (find(QLatin1String(face))->isVisible())
                parts << QLatin1String(face);
        }
        return parts.join(QStringLiteral(", "));
    }

    // The showing cells, left to right, each as its picture and its tooltip.
    QString cells() const
    {
        QStringList parts;
        for (const QLabel *cell : BreluneProbe::Cells(*window)) {
            if (cell->isVisible())
                parts << pictureName(cell->pixmap().toImage()) + '/' + cell->toolTip();
        }
        return parts.join(' ');
    }

    // The number of cells that show.
    int shownCells() const
    {
        const auto &cells = BreluneProbe::Cells(*window);
        return int(std::count_if(cells.begin(), cells.end(),
                                 [](const QLabel *cell) { return cell->isVisible(); }));
    }

    // The number of cells on the selected option, 0 when none is.
    int selectedCells() const
    {
        for (const QRadioButton *option : BreluneProbe::Options(*window)) {
            if (option->isChecked())
                return option->text().toInt();
        }
        return 0;
    }

    // The picture files, in the order of the program's list.
    static QStringList pictureFiles()
    {
        QStringList files;
        for (const std::string_view file : PictureFileNames)
            files << QString::fromLatin1(file.data(), qsizetype(file.size()));
        return files;
    }

    // Which of the program's pictures an image is, at the size it was
    // decoded at: its file name without ".gif".
    static QString pictureName(const QImage &image)
    {
        for (const QString &file : pictureFiles()) {
            QImageReader reader(QStringLiteral(":/pictures/") + file);
            if (reader.size() != image.size())
                reader.setScaledSize(image.size());
            const QImage picture = reader.read();
            if (picture.convertToFormat(QImage::Format_RGB32)
                == image.convertToFormat(QImage::Format_RGB32))
                return file.section('.', 0, 0);
        }
        return QStringLiteral("?");
    }

    // The answer buttons that are enabled, by their captions, as "first-last".
    QString enabledAnswers() const
    {
        QList<int> numbers;
        for (const QPushButton *button : BreluneProbe::AnswerButtons(*window)) {
            if (button->isEnabled())
                numbers << button->text().toInt();
        }
        if (numbers.isEmpty())
            return QString();
        const bool gaps = numbers.last() - numbers.first() + 1 != numbers.size();
        return QStringLiteral("%1-%2%3")
            .arg(numbers.first())
            .arg(numbers.last())
            .arg(gaps ? " with gaps" : "");
    }
};

// Opens every dialog of a window on the real dialogs, one after the other:
// the name, help and about boxes from the menus, then, in the settings panel
// (which the caller has opened), both bounds' entries answered with 40 and
// the "Attention !" messages 40 brings (two for the maximum, one for the
// minimum). Each is shown to read as it opens, its text box deselected,
// then accepted. Gives back their titles, in order.
inline QStringList WalkThroughDialogs(WindowDriver &pupil,
                                      const std::function<void(QWidget &dialog)> &read)
{
    QStringList titles;
    const auto readDialogs = [&] {
        while (QWidget *dialog = QApplication::activeModalWidget()) {
            if (!QTest::qWaitForWindowExposed(dialog))
                qFatal("a dialog was not shown: %s", qPrintable(dialog->windowTitle()));
            titles << dialog->windowTitle();
            if (auto *entry = qobject_cast<QInputDialog *>(dialog)) {
                entry->setTextValue(QStringLiteral("40"));
                // The selection it opens with is in the desktop's own
                // colours for a selection.
                for (auto *box : entry->findChildren<QLineEdit *>())
                    box->deselect();
            }
            read(*dialog);
            static_cast<QDialog *>(dialog)->accept();
        }
    };
    for (const char *command : { "Saisie_nom", "aide", "about" }) {
        pupil.find<QAction>(QLatin1String(command))->trigger();
        readDialogs();
    }
    for (const char *button : { "Command4", "Command3" }) {
        if (!pupil.click(QLatin1String(button)))
            qFatal("%s cannot be clicked", button);
        readDialogs();
    }
    return titles;
}
