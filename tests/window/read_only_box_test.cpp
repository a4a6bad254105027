// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's read-only boxes show their text centred, at every scale:
// the clock's "00:00:00" nearly fills its box, and a line edit left to itself
// aligns such a text to the left.

#include "read_only_box.h"
#include "window_driver.h"

#include <QAccessible>
#include <QStyle>

namespace {

struct InkGaps {
    int left = -1;
    int right = -1;
};

// The blank columns left and right of the text drawn inside a box, in
// screen pixels: every pixel inside the frame that is not the box's
// background is ink. The rows next to the frame, with its shading and its
// rounded corners, are left out.
InkGaps inkGaps(QLineEdit *box)
{
    const QImage shown = box->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QRect inside = box->rect().marginsRemoved(QMargins(frame, frame + 2, frame, frame + 2));
    const int firstColumn = qCeil(inside.left() * ratio);
    const int lastColumn = qFloor((inside.right() + 1) * ratio) - 1;
    const int firstRow = qCeil(inside.top() * ratio);
    const int lastRow = qFloor((inside.bottom() + 1) * ratio) - 1;
    const QColor background = static_cast<ReadOnlyBox *>(box)->Background();
    const auto inkIn = [&](int x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (shown.pixelColor(x, y) != background)
                return true;
        }
        return false;
    };
    InkGaps gaps;
    for (int x = firstColumn; x <= lastColumn && gaps.left < 0; ++x) {
        if (inkIn(x))
            gaps.left = x - firstColumn;
    }
    for (int x = lastColumn; x >= firstColumn && gaps.right < 0; --x) {
        if (inkIn(x))
            gaps.right = lastColumn - x;
    }
    return gaps;
}

} // namespace

class ReadOnlyBoxTest : public QObject {
    Q_OBJECT

private slots:
    void textIsCentred_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const char *box, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(box) << QString::fromLatin1(text);
        };
        row("clock at midnight", "Text3", "00:00:00");
        row("clock before midnight", "Text3", "23:59:59");
        row("clock, narrow figures", "Text3", "11:11:11");
        row("score", "Text6", "10/12");
        row("success", "Text8", "83%");
        row("rate", "Text7", "36,9");
        row("minimum", "Text1", "0");
        row("maximum", "Text2", "36");
        row("answer", "Text5", "35");
    }

    // Within a screen pixel, as wide a gap on the right as on the left.
    void textIsCentred()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        auto *shown = pupil.find<QLineEdit>(box);
        shown->setText(text);

        const InkGaps gaps = inkGaps(shown);
        QVERIFY2(gaps.left >= 0, "no text drawn");
        QVERIFY2(qAbs(gaps.left - gaps.right) <= 1,
                 qPrintable(QStringLiteral("%1 blank columns left of the text, %2 right of it")
                                .arg(gaps.left)
                                .arg(gaps.right)));
    }

    // A screen reader's view of the characters (to show or magnify the one
    // read, or to read the one under the mouse) matches where they are drawn:
    // left to right within the box, the text centred, and each character
    // found again anywhere on its own place. The score box is the clock's
    // size, and tells this text as it shows it (the clock tells its time in
    // words, which have no places of their own).
    void charactersWhereDrawn()
    {
        WindowDriver pupil;
        QVERIFY(pupil.shown);
        auto *clock = pupil.find<QLineEdit>(QStringLiteral("Text6"));
        clock->setText(QStringLiteral("00:00:00"));
        QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(clock)->textInterface();
        QVERIFY(text);
        const QRect box(clock->mapToGlobal(QPoint(0, 0)), clock->size());

        int right = box.left();
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(box.contains(character), qPrintable(QString::number(offset)));
            QVERIFY(character.left() >= right - 1);
            right = character.right();
            const int quarter = character.width() / 4;
            QCOMPARE(text->offsetAtPoint(character.center() - QPoint(quarter, 0)), offset);
            QCOMPARE(text->offsetAtPoint(character.center() + QPoint(quarter, 0)), offset);
        }
        const int leftGap = text->characterRect(0).left() - box.left();
        const int rightGap = box.right() - right;
        QVERIFY2(qAbs(leftGap - rightGap) <= 1,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(leftGap).arg(rightGap)));
    }
};

QTEST_MAIN(ReadOnlyBoxTest)
#include "read_only_box_test.moc"
