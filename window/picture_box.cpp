/*
 * Shows a picture in a sunken box, with line, box and point drawings given in millimetres painted
 * over it. Each drawing call converts its points with ToPixels, draws on the image Canvas returns
 * after growing it to the contents area, then asks for a repaint. Screen readers see the box in
 * the role given at construction.
 */
#include "picture_box.h"

#include <QAccessibleWidget>
#include <QPainter>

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
    // The static initialiser runs once, so only the first box installs the factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessiblePictureBox);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetPicture(const QIcon &newPicture, const QSize &size)
{
    picture = newPicture;
    pictureSize = size;
    // The frame takes its width on both sides, so the box grows by twice that each way.
    const int border = 2 * frameWidth();
    resize(size + QSize(border, border));
    update();
}

QPoint PictureBox::ToPixels(QPointF millimetres) const
{
    // At 96 dots per inch, 25.4 mm gives 96 pixels and 10 mm gives qRound(37.8) = 38.
    return QPoint(qRound(millimetres.x() * logicalDpiX() / 25.4),
                  qRound(millimetres.y() * logicalDpiY() / 25.4));
}

QImage &PictureBox::Canvas()
{
    const QSize kept = canvas.deviceIndependentSize().toSize();
    // The image never shrinks, because wanted is at least the kept size, so drawings beyond a
    // smaller box survive; the old drawing is copied to the top-left of the new one.
    const QSize wanted = contentsRect().size().expandedTo(kept);
    if (canvas.isNull() || wanted != kept) {
        const qreal ratio = devicePixelRatioF();
        QImage grown(wanted * ratio, QImage::Format_ARGB32_Premultiplied);
        grown.setDevicePixelRatio(ratio);
        grown.fill(Qt::transparent);
        QPainter(&grown).drawImage(QPoint(0, 0), canvas);
        canvas = grown;
    }
    return canvas;
}

void PictureBox::Line(QPointF from, QPointF to, const QColor &colour)
{
    QPainter painter(&Canvas());
    painter.setPen(colour);
    painter.drawLine(ToPixels(from), ToPixels(to));
    update();
}

void PictureBox::Box(QPointF from, QPointF to, const QColor &colour)
{
    QPainter painter(&Canvas());
    painter.fillRect(QRect(ToPixels(from), ToPixels(to)).normalized(), colour);
    update();
}

void PictureBox::Point(QPointF at, const QColor &colour)
{
    QPainter painter(&Canvas());
    painter.setPen(colour);
    painter.drawPoint(ToPixels(at));
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, background);
    picture.paint(&painter, QRect(inside.topLeft(), pictureSize));
    // The drawings go on top of the picture, and the painter ends before QFrame paints the frame.
    if (!canvas.isNull())
        painter.drawImage(inside.topLeft(), canvas);
    painter.end();
    QFrame::paintEvent(event);
}
