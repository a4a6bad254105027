// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace {

QAccessibleInterface *accessiblePictureBox(const QString &className, QObject *object)
{
    if (className != QLatin1String("PictureBox") || !object->isWidgetType())
        return nullptr;
    auto *box = static_cast<PictureBox *>(object);
    return new QAccessibleWidget(box, box->Role());
}

} // namespace

PictureBox::PictureBox(const QColor &background, QAccessible::Role role, QWidget *parent)
    : QFrame(parent), background(background), role(role)
{
    QAccessible::installFactory(accessiblePictureBox); // Qt keeps a factory once
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetPicture(const QIcon &newPicture, const QSize &size)
{
    picture = newPicture;
    pictureSize = size;
    const int border = 2 * frameWidth();
    resize(size + QSize(border, border));
    update();
}

QPoint PictureBox::ToPixels(QPointF millimetres) const
{
    return QPoint(qRound(millimetres.x() * logicalDpiX() / 25.4),
                  qRound(millimetres.y() * logicalDpiY() / 25.4));
}

QImage &PictureBox::Canvas()
{
    const qreal ratio = devicePixelRatioF();
    QSize wanted = (QSizeF(contentsRect().size()) * ratio).toSize();
    if (ratio == canvasRatio)
        wanted = wanted.expandedTo(canvas.size());
    if (canvas.size() != wanted || ratio != canvasRatio) {
        QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        // What was drawn at another scale is kept, scaled to this one.
        QPainter(&grown).drawImage(QRectF(QPointF(), QSizeF(canvas.size()) * (ratio / canvasRatio)),
                                   canvas);
        canvas = grown;
        canvasRatio = ratio;
    }
    return canvas;
}

PictureBox::Drawing::Drawing(PictureBox &box)
    : box(box), ratio(box.devicePixelRatioF()), painter(&box.Canvas())
{
}

PictureBox::Drawing::~Drawing()
{
    painter.end();
    if (!drawn.isEmpty()) {
        const QRectF shown(QPointF(drawn.topLeft()) / ratio, QSizeF(drawn.size()) / ratio);
        box.update(shown.toAlignedRect().translated(box.contentsRect().topLeft()));
    }
}

QRect PictureBox::Drawing::Cover(QPoint from, QPoint to) const
{
    const int dot = std::max(1, qRound(ratio));
    const auto screen = [this](int pixels) { return qRound(pixels * ratio); };
    const QRect span = QRect(from, to).normalized();
    return QRect(QPoint(screen(span.left()), screen(span.top())),
                 QPoint(screen(span.right()) + dot - 1, screen(span.bottom()) + dot - 1));
}

void PictureBox::Drawing::Line(QPointF from, QPointF to, const QColor &colour)
{
    const QRect line = Cover(box.ToPixels(from), box.ToPixels(to));
    painter.fillRect(line, colour);
    drawn |= line;
}

void PictureBox::Drawing::Box(QPointF from, QPointF to, const QColor &colour)
{
    // The far corner is the first pixel outside the box.
    const QRect area = QRect(box.ToPixels(from), box.ToPixels(to)).normalized();
    const auto screen = [this](int pixels) { return qRound(pixels * ratio); };
    const QRect filled(QPoint(screen(area.left()), screen(area.top())),
                       QPoint(screen(area.right() + 1) - 1, screen(area.bottom() + 1) - 1));
    painter.fillRect(filled, colour);
    drawn |= filled;
}

void PictureBox::Drawing::Point(QPointF at, const QColor &colour)
{
    const QPoint pixel = box.ToPixels(at);
    const QRect dot = Cover(pixel, pixel);
    painter.fillRect(dot, colour);
    drawn |= dot;
}

// The sunken border is drawn in whole screen pixels, each of its two lines
// on the screen pixels that its layout pixel covers, so that it meets the
// drawing area exactly at any scale: the toolkit's own panel, drawn with
// lines at a fractional scale, can stray a pixel into the area or leave one
// uncovered at the edge.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, background);
    picture.paint(&painter, QRect(inside.topLeft(), pictureSize));
    if (!canvas.isNull())
        painter.drawImage(QRectF(inside.topLeft(), QSizeF(canvas.size()) / canvasRatio), canvas);

    const qreal ratio = devicePixelRatioF();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const int width = qRound(this->width() * ratio);
    const int height = qRound(this->height() * ratio);
    const QColor shade = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int line = 0; line < lineWidth(); ++line) {
        const int outer = qRound(line * ratio);
        const int inner = qRound((line + 1) * ratio);
        painter.fillRect(QRect(QPoint(outer, outer), QPoint(width - inner - 1, inner - 1)), shade);
        painter.fillRect(QRect(QPoint(outer, outer), QPoint(inner - 1, height - inner - 1)), shade);
        painter.fillRect(
            QRect(QPoint(outer, height - inner), QPoint(width - outer - 1, height - outer - 1)),
            light);
        painter.fillRect(
            QRect(QPoint(width - inner, outer), QPoint(width - outer - 1, height - outer - 1)),
            light);
    }
}
