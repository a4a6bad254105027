#pragma once

#include <QHash>
#include <QPalette>
#include <QProxyStyle>

// The application's style, drawing every control with one palette object per
// set of colours.
//
// The style keeps the bevels it draws in Qt's pixmap cache, named after the
// palette's serial number, and each change of the window's colour hands every
// control a palette with a new serial, though the colours only alternate
// between a few. Qt 6.4's cache never forgets a name it was given, so each
// exercise left a few kilobytes of names behind. Drawn through this style,
// the same colours always give the same names, and the cache stays small.
class SteadyPaletteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    // Gives the option, for the length of one drawing, the kept palette with
    // the same colours as its own.
    class SteadyOption;

    const QPalette &Kept(const QPalette &palette) const;

    mutable QHash<QByteArray, QPalette> kept;
};
