#pragma once

#include "brelune.h"

#include "brelune_probe.h"
#include "client_area.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "read_only_box.h"
#include "scripted_random.h"
#include "window_controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

// A shown window on fake seams, with the means to click it as a pupil would
// and to read what it shows.
class WindowDriver {
public:
    // 12 December 2026, 14:05:09.
    static constexpr long long startOfSession = 20'799LL * 86400 + 14 * 3600 + 5 * 60 + 9;

    ScriptedRandom random;
    FakeClock clock { startOfSession };
    FakeDialogs dialogs;
    std::unique_ptr<Brelune> window;

    WindowDriver()
    {
        window = std::make_unique<Brelune>(random, clock, dialogs);
        window->show();
        shown = QTest::qWaitForWindowExposed(window.get());
    }

    bool shown = false;

    template <typename Control = QWidget> Control *find(const QString &name) const
    {
        auto *control = window->findChild<Control *>(name);
        if (!control)
            qFatal("no control named %s", qPrintable(name));
        return control;
    }

    QString text(const QString &name) const { return ShownText(*window, name); }

    bool click(const QString &name) { return ClickButton(*window, name); }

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
        for (int i = 0; i < 6; ++i) {
            const auto *cell = find<QLabel>(QStringLiteral("Image1(%1)").arg(i));
            if (cell->isVisible())
                parts << pictureName(cell->pixmap().toImage()) + '/' + cell->toolTip();
        }
        return parts.join(' ');
    }

    // Which of the program's pictures an image is, at the size it was
    // decoded at.
    static QString pictureName(const QImage &image)
    {
        for (const char *name : { "img0", "img1", "img2", "img3", "img4", "img5", "img6", "b", "r",
                                  "a", "v", "o", "!" }) {
            QImageReader reader(QStringLiteral(":/pictures/%1.gif").arg(name));
            if (reader.size() != image.size())
                reader.setScaledSize(image.size());
            const QImage picture = reader.read();
            if (picture.convertToFormat(QImage::Format_RGB32)
                == image.convertToFormat(QImage::Format_RGB32))
                return QLatin1String(name);
        }
        return QStringLiteral("?");
    }

    // The answer buttons that are enabled, as "first-last".
    QString enabledAnswers() const
    {
        QStringList numbers;
        for (int i = 0; i < 40; ++i) {
            if (find(QStringLiteral("Command2(%1)").arg(i))->isEnabled())
                numbers << QString::number(i);
        }
        if (numbers.isEmpty())
            return QString();
        const bool gaps = numbers.last().toInt() - numbers.first().toInt() + 1 != numbers.size();
        return numbers.first() + '-' + numbers.last() + (gaps ? " with gaps" : "");
    }
};
