// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all, laid in the pictures folder as a picture file, are either
// shown, decoded no larger than the cell, or refused with a reason; reading
// them never crashes, never waits and never decodes past the bounds.

#include "picture_file.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A cell of the window on a screen of device pixel ratio 2.
const QSize shownPixels(116, 124);

QTemporaryDir *folder = nullptr;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The image format plug-ins (GIF among them) load through the application.
    new QGuiApplication(*argc, *argv);
    // As the program sets it at start-up.
    QImageReader::setAllocationLimit(LargestPictureMegabytes);
    // The fuzzer calls this often: the reasons need not be printed.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
    folder = new QTemporaryDir;
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("img3.gif"));
    const int file = ::open(QFile::encodeName(path).constData(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(file >= 0);
    for (std::size_t written = 0; written < size;) {
        const ssize_t wrote = ::write(file, data + written, size - written);
        check(wrote > 0);
        written += std::size_t(wrote);
    }
    ::close(file);

    const PictureRead read = ReadPictureFile(path, shownPixels);
    if (read.problem == PictureProblem::None) {
        check(!read.image.isNull());
        check(read.image.width() <= shownPixels.width());
        check(read.image.height() <= shownPixels.height());
        check(read.reason.isEmpty());
    } else {
        check(read.image.isNull());
        check(!read.reason.isEmpty());
        check(read.problem != PictureProblem::Missing
              && read.problem != PictureProblem::NotRegularFile
              && read.problem != PictureProblem::PermissionDenied);
    }
    return 0;
}
