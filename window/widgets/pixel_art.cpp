// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_art.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

// Keeps the versions of one picture and a cache of the pixmaps it has drawn. Each pixmap is keyed
// by its device-pixel size and its mode, so a size and mode is scaled only once.
class PixelArtIconEngine final : public QIconEngine {
public:
    // The versions of the picture, smallest first.
    explicit PixelArtIconEngine(std::vector<QImage> versions) : versions(std::move(versions)) { }

    // The copy takes the cache of drawn pixmaps along with the versions.
    QIconEngine *clone() const override { return new PixelArtIconEngine(*this); }

    // The picture fills whatever size it is asked for.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Also twice the largest, for a window icon on a dense screen.
        QList<QSize> sizes;
        for (const QImage &version : versions)
            sizes << version.size();
        // The list is never empty here, since PixelArtIcon builds no engine without a version.
        // With versions of 16 and 32 this gives 16, 32 and 64.
        sizes << versions.back().size() * 2;
        return sizes;
    }

    // The size is in device pixels.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        // Active and Selected are drawn as Normal, so they share one cached pixmap. Each size then
        // holds at most two pixmaps.
        if (mode != QIcon::Disabled)
            mode = QIcon::Normal;
        const auto key = std::make_pair(std::make_pair(size.width(), size.height()), mode);
        if (const auto kept = drawn.find(key); kept != drawn.end())
            return kept->second;

        QPixmap picture = QPixmap::fromImage(ScalePixelArt(versionFor(size), size));
        if (mode == QIcon::Disabled) {
            // Greyed as the style greys any picture of a disabled control.
            QStyleOption option;
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        drawn.emplace(key, picture);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        // The ratio comes from the painter's device, falling back to the application's. A 16 × 16
        // rect at ratio 1.5 asks for a 24 × 24 pixmap.
        const qreal ratio = device ? device->devicePixelRatioF() : qApp->devicePixelRatio();
        const QSize size(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
        QPixmap picture = pixmap(size, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

private:
    // The largest version that fits the size, or the smallest of all.
    const QImage &versionFor(const QSize &size) const
    {
        // Starting from the smallest covers a size below every version. With 16 and 32, a size of
        // 24 picks 16, 48 picks 32, and 8 picks 16.
        const QImage *chosen = &versions.front();
        for (const QImage &version : versions) {
            if (version.width() <= size.width() && version.height() <= size.height())
                chosen = &version;
        }
        return *chosen;
    }

    std::vector<QImage> versions;
    std::map<std::pair<std::pair<int, int>, QIcon::Mode>, QPixmap> drawn;
};

} // namespace

QImage ScalePixelArt(const QImage &picture, const QSize &size)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull() || size.isEmpty())
        return QImage();
    // The factor is the size over the source, rounded up and never below 1. From 16 to 24 it is
    // ceil(1.5) = 2; from 16 to 8 it stays 1.
    const auto wholeFactor = [](int to, int from) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<double>(to) / from)));
    };
    // The larger of the two factors makes the enlarged picture at least as big as the size in both
    // directions.
    const int factor = std::max(wholeFactor(size.width(), source.width()),
                                wholeFactor(size.height(), source.height()));
    const QImage enlarged
        = source.scaled(source.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A whole multiple, such as 16 to 32, stops here with no smoothing at all.
    if (enlarged.size() == size)
        return enlarged;
    return enlarged.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon PixelArtIcon(const QString &name)
{
    std::vector<QImage> versions;
    // Versions are gathered smallest first, as the engine expects, and a missing file is skipped.
    for (const int pixels : { 16, 32 }) {
        const QImage version(QStringLiteral(":/icons/%1_%2.xpm").arg(name).arg(pixels));
        if (!version.isNull())
            versions.push_back(version);
    }
    if (versions.empty())
        return QIcon();
    return QIcon(new PixelArtIconEngine(std::move(versions)));
}
