#pragma once

#include <QAccessible>
#include <QFrame>
#include <QIcon>
#include <QImage>

// A sunken box with a background colour that shows a picture, sizing itself
// to fit it, and that can be drawn on in millimetres from its top-left inner
// corner, y downwards. What is drawn is kept in an image, so it survives the
// box being covered, uncovered or resized.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    // Screen readers present the box in the given role: a picture, or a
    // chart for a graph.
    PictureBox(const QColor &background, QAccessible::Role role, QWidget *parent);

    QAccessible::Role Role() const { return role; }

    // Shows the picture at the given size at the inner top-left corner and
    // resizes the box to fit it exactly, keeping the box's place.
    void SetPicture(const QIcon &picture, const QSize &size);

    void Line(QPointF from, QPointF to, const QColor &colour);
    void Box(QPointF from, QPointF to, const QColor &colour);
    void Point(QPointF at, const QColor &colour);

    // Where a point given in millimetres lands, in pixels of the drawing area.
    QPoint ToPixels(QPointF millimetres) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The drawing, grown to the drawing area before every use.
    QImage &Canvas();

    QColor background;
    QAccessible::Role role;
    QIcon picture;
    QSize pictureSize;
    QImage canvas;
};
