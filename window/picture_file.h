// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QSize>
#include <QString>

// Messages about the picture files the window reads from disk.
Q_DECLARE_LOGGING_CATEGORY(pictureFiles)

// The most a picture file may announce in its header, whatever its format:
// a million pixels (4 MiB once decoded), many times what a cell needs even on
// a dense screen.
inline constexpr qint64 LargestPicturePixels = 1024 * 1024;
// What decoding a picture within those bounds may take at most, in whole
// megabytes: the program's limit on any one picture it reads, so that a
// damaged file claiming more partway through is refused.
inline constexpr int LargestPictureMegabytes = int(LargestPicturePixels * 4 / (1024 * 1024)) + 1;
// The most a picture file may hold on disk: 8 MiB.
inline constexpr qint64 LargestPictureBytes = 8 * 1024 * 1024;

// Why a picture file could not be shown.
enum class PictureProblem {
    None,
    Missing,
    NotRegularFile,
    PermissionDenied,
    TooLarge,
    UnknownFormat,
    Truncated,
    Damaged,
    Unreadable,
};

struct PictureRead {
    QImage image; // null unless the problem is None
    PictureProblem problem = PictureProblem::None;
    QString reason; // what went wrong, in words, for the log
};

// Reads the picture file at the path, never waiting on anything but a regular
// file: it is opened without blocking and its type is checked on the opened
// file. The picture is decoded at most at the given size in device pixels,
// and refused when its header announces more than LargestPicturePixels or
// the file holds more than LargestPictureBytes.
PictureRead ReadPictureFile(const QString &path, QSize shownPixels);
