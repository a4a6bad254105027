// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphical_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

GraphicalButton::GraphicalButton(const QString &caption, const QIcon &picture, QWidget *parent)
    : QPushButton(caption, parent)
{
    setIcon(picture);
    setIconSize(QSize(32, 32));
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bevel and the focus frame; the picture and the
    // caption are placed here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed button's contents shift by the style's offsets, as a plain push button's do.
    if (isDown()) {
        inside.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    // The clip keeps a picture that starts above the contents off the bevel.
    painter.setClipRect(inside);

    const QSize picture = iconSize();
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    int top = inside.top() + (inside.height() - picture.height() - captionHeight) / 2;
    // When the button is too low, the min puts the caption at the bottom and pushes the picture up
    // into the clip. With inside top 0, height 40, a picture of 32 and a caption of 16, centring
    // gives (40-48)/2 = -4, but the min gives 40-16-32 = -8. The caption then fills rows 24 to 39
    // and the picture's top 8 rows are cut.
    top = std::min(top, inside.bottom() + 1 - captionHeight - picture.height());
    const QRect pictureRect(inside.left() + (inside.width() - picture.width()) / 2, top,
                            picture.width(), picture.height());
    icon().paint(&painter, pictureRect, Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);

    if (captionHeight > 0) {
        const QRect captionRect(inside.left(), pictureRect.bottom() + 1, inside.width(),
                                captionHeight);
        // The caption starts on the row under the picture, in the palette's button text colour, or
        // in disabled colours when the button is disabled.
        painter.drawItemText(captionRect, Qt::AlignHCenter | Qt::AlignTop, palette(), isEnabled(),
                             text(), QPalette::ButtonText);
    }
}
