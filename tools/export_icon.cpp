// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window's icon for the icon theme, from its XPM pictures (the same
// icon drawn at several sizes), without drawing anything new.
//
//     export_icon SIZE OUTPUT.png PICTURE.xpm...
//     export_icon scalable OUTPUT.svg PICTURE.xpm...
//
// A PNG of SIZE pixels enlarges one picture by a whole factor, pixel for
// pixel, and centres it on a transparent square: the picture and factor that
// cover the most of the square, the more detailed picture on a tie (64 pixels
// are the 32-pixel picture doubled rather than the 16-pixel one times four).
// The SVG draws the largest picture's pixels as squares.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <iostream>
#include <vector>

namespace {

std::vector<QImage> LoadPictures(int count, char *paths[])
{
    std::vector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        QImage picture(QString::fromLocal8Bit(paths[i]), "XPM");
        if (picture.isNull() || picture.width() != picture.height()) {
            std::cerr << "export_icon: cannot read a square picture from " << paths[i] << '\n';
            return {};
        }
        pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    }
    return pictures;
}

bool WritePng(int size, const std::vector<QImage> &pictures, const QString &output)
{
    const QImage *best = nullptr;
    int bestFactor = 0;
    for (const QImage &picture : pictures) {
        const int factor = size / picture.width();
        const int covered = factor * picture.width();
        const int bestCovered = best ? bestFactor * best->width() : 0;
        if (factor >= 1
            && (covered > bestCovered
                || (covered == bestCovered && picture.width() > best->width()))) {
            best = &picture;
            bestFactor = factor;
        }
    }
    if (!best) {
        std::cerr << "export_icon: no picture fits in " << size << " pixels\n";
        return false;
    }
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const int side = bestFactor * best->width();
    const int margin = (size - side) / 2;
    QPainter painter(&icon);
    painter.drawImage(QRect(margin, margin, side, side),
                      best->scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.end();
    return icon.save(output, "PNG");
}

bool WriteSvg(const std::vector<QImage> &pictures, const QString &output)
{
    const QImage *largest = &pictures.front();
    for (const QImage &picture : pictures)
        if (picture.width() > largest->width())
            largest = &picture;
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream svg(&file);
    const int side = largest->width();
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\" shape-rendering=\"crispEdges\">\n";
    // One rectangle for each run of same-coloured pixels in a row.
    for (int y = 0; y < side; ++y) {
        int x = 0;
        while (x < side) {
            const QRgb colour = largest->pixel(x, y);
            int end = x + 1;
            while (end < side && largest->pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
            x = end;
        }
    }
    svg << "</svg>\n";
    svg.flush();
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::cerr << "usage: export_icon SIZE OUTPUT.png PICTURE.xpm...\n"
                     "       export_icon scalable OUTPUT.svg PICTURE.xpm...\n";
        return 2;
    }
    const std::vector<QImage> pictures = LoadPictures(argc - 3, argv + 3);
    if (pictures.empty())
        return 1;
    const QString size = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool whole = false;
    const int pixels = size.toInt(&whole);
    const bool written = size == QStringLiteral("scalable") ? WriteSvg(pictures, output)
        : whole && pixels > 0                               ? WritePng(pixels, pictures, output)
                                                            : false;
    if (!written) {
        std::cerr << "export_icon: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
