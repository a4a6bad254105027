// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the picture files that the program loads at run time: the faces with
// 0 to 6 dots and the letters of the success word "bravo!", as 100 × 100 GIF
// pictures in black and pure green.
//
//     make_pictures OUTPUT_FOLDER

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int size = 100;
constexpr std::uint8_t black = 0;
constexpr std::uint8_t green = 1;

struct Point {
    double x, y;
};

// A shape is the set of points it covers, tested at pixel centres.
using Shape = std::function<bool(Point)>;

Shape disc(Point centre, double radius)
{
    return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

// A stroke of the given width from a to b, with round ends.
Shape stroke(Point a, Point b, double width)
{
    return [=](Point p) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) <= width / 2;
    };
}

// A ring of the given width around a circle, limited to the angles from
// first to last degrees (counter-clockwise, 0 pointing right).
Shape arc(Point centre, double radius, double width, double first = 0, double last = 360)
{
    return [=](Point p) {
        const double dx = p.x - centre.x, dy = centre.y - p.y;
        if (std::abs(std::hypot(dx, dy) - radius) > width / 2)
            return false;
        double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
        if (degrees < 0)
            degrees += 360;
        return degrees >= first && degrees <= last;
    };
}

std::vector<std::uint8_t> draw(const std::vector<Shape> &shapes)
{
    std::vector<std::uint8_t> pixels(size * size, black);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Point centre { x + 0.5, y + 0.5 };
            for (const Shape &shape : shapes) {
                if (shape(centre))
                    pixels[y * size + x] = green;
            }
        }
    }
    return pixels;
}

// Die faces, the dots set a little toward the top left, as on the cells of
// the window.
std::vector<Shape> face(int dots)
{
    const Point topLeft { 19, 20 }, topMiddle { 47, 20 }, topRight { 74, 20 };
    const Point bottomLeft { 18, 78 }, bottomMiddle { 47, 77 }, bottomRight { 74, 77 };
    const Point lowerLeft { 19, 77 }, centre { 50, 50 };
    std::vector<Point> centres;
    switch (dots) {
    case 1:
        centres = { { 47, 45 } };
        break;
    case 2:
        centres = { topRight, bottomLeft };
        break;
    case 3:
        centres = { topRight, bottomLeft, { 46, 48 } };
        break;
    case 4:
        centres = { topLeft, topRight, bottomLeft, bottomRight };
        break;
    case 5:
        centres = { topLeft, topRight, bottomLeft, bottomRight, centre };
        break;
    case 6:
        centres = { topLeft, topMiddle, topRight, lowerLeft, bottomMiddle, bottomRight };
        break;
    }
    std::vector<Shape> shapes;
    for (const Point &c : centres)
        shapes.push_back(disc({ c.x + 0.5, c.y + 0.5 }, 8));
    return shapes;
}

// Lower-case letters as a pupil learns to write them: thick round strokes
// filling most of the picture.
constexpr double pen = 12;

std::vector<Shape> letter(char c)
{
    switch (c) {
    case 'b':
        return { stroke({ 30, 12 }, { 30, 86 }, pen), arc({ 52, 64 }, 22, pen) };
    case 'r':
        return { stroke({ 34, 38 }, { 34, 86 }, pen), arc({ 58, 62 }, 24, pen, 40, 180) };
    case 'a':
        return { arc({ 46, 64 }, 22, pen), stroke({ 70, 40 }, { 70, 86 }, pen) };
    case 'v':
        return { stroke({ 22, 38 }, { 50, 86 }, pen), stroke({ 78, 38 }, { 50, 86 }, pen) };
    case 'o':
        return { arc({ 50, 62 }, 24, pen) };
    default: // '!'
        return { stroke({ 50, 12 }, { 50, 62 }, 14), disc({ 50, 84 }, 8) };
    }
}

// Writes the pixels as a GIF87a picture: one image, not interlaced, with a
// global table of 256 colours, all black but the green one.
bool writeGif(const std::filesystem::path &file, const std::vector<std::uint8_t> &pixels)
{
    int error = D_GIF_SUCCEEDED;
    GifFileType *gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, false);
    std::array<GifColorType, 256> colours {};
    colours[green] = { 0, 255, 0 };
    ColorMapObject *palette = GifMakeMapObject(int(colours.size()), colours.data());
    bool written = palette && EGifPutScreenDesc(gif, size, size, 8, black, palette) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, size, size, false, nullptr) == GIF_OK;
    for (int row = 0; written && row < size; ++row) {
        // giflib takes the row as writable, though it only reads it.
        auto *line = const_cast<GifPixelType *>(pixels.data() + row * size);
        written = EGifPutLine(gif, line, size) == GIF_OK;
    }
    GifFreeMapObject(palette);
    return EGifCloseFile(gif, &error) == GIF_OK && written;
}

bool save(const std::filesystem::path &file, const std::vector<std::uint8_t> &pixels)
{
    if (!writeGif(file, pixels)) {
        std::cerr << "make_pictures: cannot write " << file << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_pictures OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool saved = true;
    for (int dots = 0; dots <= 6; ++dots)
        saved = save(folder / ("img" + std::to_string(dots) + ".gif"), draw(face(dots))) && saved;
    for (const char c : std::string("brvao!"))
        saved = save(folder / (std::string(1, c) + ".gif"), draw(letter(c))) && saved;
    return saved ? 0 : 1;
}
