// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// A disabled answer looks disabled: its caption is drawn lighter than an
// enabled answer's, at every scale (ctest runs this file at 1, 1.5 and 2).

#include "window_driver.h"

#include <QPushButton>

namespace {

// The darkest grey level of the button's caption, 0 for black.
int darkestCaption(QPushButton *button)
{
    const QImage shown = button->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // The caption stands in the middle of the button, well inside its bevel.
    const QRect middle = QRectF(QPointF(button->width() / 4.0, button->height() / 4.0) * ratio,
                                QSizeF(button->size()) / 2 * ratio)
                             .toRect();
    int darkest = 255;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    }
    return darkest;
}

} // namespace

class DisabledLookTest : public QObject {
    Q_OBJECT

private slots:
    // With the range 0 to 12, answers 13 and above are disabled.
    void disabledAnswersLookDisabled()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        auto *enabled = pupil.find<QPushButton>(QStringLiteral("Command2(12)"));
        auto *disabled = pupil.find<QPushButton>(QStringLiteral("Command2(13)"));
        QVERIFY(enabled->isEnabled());
        QVERIFY(!disabled->isEnabled());

        const int enabledInk = darkestCaption(enabled);
        const int disabledInk = darkestCaption(disabled);
        qInfo("darkest caption pixel: enabled %d, disabled %d", enabledInk, disabledInk);
        QVERIFY2(
            disabledInk >= enabledInk + 64,
            qPrintable(QStringLiteral("enabled %1, disabled %2").arg(enabledInk).arg(disabledInk)));
    }
};

QTEST_MAIN(DisabledLookTest)
#include "disabled_look_test.moc"
