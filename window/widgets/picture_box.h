// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainter>

// A sunken box with a background colour that shows a picture, sizing itself
// to fit it, and that can be drawn on in millimetres from its top-left inner
// corner, y downwards. What is drawn is kept in an image, so it survives the
// box being covered, uncovered or resized.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    // Strokes on the box's drawing, all with one painter; the box shows them
    // at its next repaint. Each point, and the width of each line, is one
    // pixel of the layout drawn as whole pixels of the screen, the same
    // number for every stroke at any scale.
    class Drawing {
    public:
        explicit Drawing(PictureBox &box);
        ~Drawing();
        Drawing(const Drawing &) = delete;
        Drawing &operator=(const Drawing &) = delete;

        // A line across or down the box, both ends included.
        void Line(QPointF from, QPointF to, const QColor &colour);
        void Box(QPointF from, QPointF to, const QColor &colour);
        void Point(QPointF at, const QColor &colour);

    private:
        // The screen pixels that cover a span of layout pixels, ends included.
        QRect Cover(QPoint from, QPoint to) const;

        PictureBox &box;
        const qreal ratio;
        QPainter painter;
        QRect drawn;
    };

    // Screen readers present the box in the given role: a picture, or a
    // chart for a graph.
    PictureBox(const QColor &background, QAccessible::Role role, QWidget *parent);

    QAccessible::Role Role() const { return role; }

    // Shows the picture at the given size at the inner top-left corner and
    // resizes the box to fit it exactly, keeping the box's place.
    void SetPicture(const QIcon &picture, const QSize &size);

    Drawing Draw() { return Drawing(*this); }

    // Where a point given in millimetres lands, in pixels of the drawing area.
    QPoint ToPixels(QPointF millimetres) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The drawing in the screen's pixels, grown to the drawing area before
    // every use.
    QImage &Canvas();

    QColor background;
    QAccessible::Role role;
    QIcon picture;
    QSize pictureSize;
    QImage canvas;
    qreal canvasRatio = 1;
};
