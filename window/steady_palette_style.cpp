/*
 * Draws through the base style, but first swaps each option's palette for a kept palette object
 * that holds the same colours. Kept palettes sit in a hash keyed by their packed colours, and the
 * whole hash is dropped once it passes a bound. Each of the three drawing overrides puts a
 * SteadyOption on the stack before calling the base style. Its destructor gives the option back
 * its own palette when that call returns.
 */
#include "steady_palette_style.h"

#include <QStyleOption>

namespace {

// A window shows a handful of colour sets; past this, something else is
// changing colours and the kept palettes start afresh.
constexpr qsizetype mostPalettes = 64;

// The key packs every role of every group as RGBA bytes, so palettes with equal colours give equal
// keys whatever else sets them apart.
QByteArray colours(const QPalette &palette)
{
    QByteArray key;
    key.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * sizeof(QRgb));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb colour
                = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba();
            key.append(reinterpret_cast<const char *>(&colour), sizeof colour);
        }
    }
    return key;
}

} // namespace

class SteadyPaletteStyle::SteadyOption {
public:
    // The option is written through even though it is passed as const. A null option is left
    // alone.
    SteadyOption(const SteadyPaletteStyle &style, const QStyleOption *option)
        : option(const_cast<QStyleOption *>(option))
    {
        if (this->option) {
            own = this->option->palette;
            this->option->palette = style.Kept(own);
        }
    }
    ~SteadyOption()
    {
        if (option)
            option->palette = own;
    }
    SteadyOption(const SteadyOption &) = delete;
    SteadyOption &operator=(const SteadyOption &) = delete;

private:
    QStyleOption *option;
    QPalette own;
};

const QPalette &SteadyPaletteStyle::Kept(const QPalette &palette) const
{
    const QByteArray key = colours(palette);
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    // Past 64 palettes the whole hash is cleared and the next palette starts it afresh. The
    // returned reference lasts only until the hash next changes, and the caller copies it at once.
    if (kept.size() >= mostPalettes)
        kept.clear();
    return *kept.insert(key, palette);
}

void SteadyPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const SteadyOption steady(*this, option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SteadyPaletteStyle::drawControl(ControlElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const SteadyOption steady(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SteadyPaletteStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex *option, QPainter *painter,
                                            const QWidget *widget) const
{
    const SteadyOption steady(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
