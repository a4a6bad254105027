// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that a question is measured with besides the shipped ones: the
// built-in pictures enlarged to SIDE pixels square, as if a teacher had put
// photographs in (`program_variants questions` then runs on each folder).
// They are written as PNG under the GIF names; the program goes by content.
//
//     picture_questions FOLDER SIDE

#include "picture_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_questions FOLDER SIDE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int side = std::atoi(argv[2]);
    QDir().mkpath(folder);
    for (const std::string_view file : PictureFileNames) {
        const QString name = QString::fromLatin1(file.data(), qsizetype(file.size()));
        const QImage picture = QImage(QStringLiteral(":/pictures/") + name).scaled(side, side);
        if (!picture.save(QStringLiteral("%1/%2").arg(folder, name), "PNG"))
            return 1;
    }
    return 0;
}
