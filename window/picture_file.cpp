// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_file.h"

#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(pictureFiles, "brelune.pictures")

namespace {

PictureRead problem(PictureProblem problem, const QString &reason)
{
    return { QImage(), problem, reason };
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a plain file");
}

// A GIF decoder draws every frame on a canvas of the size given at the start
// of the file, which the reader's own size, the first frame's, does not show.
QSize gifCanvasSize(QFile &file)
{
    const QByteArray start = file.peek(10);
    if (start.size() < 10 || !(start.startsWith("GIF87a") || start.startsWith("GIF89a")))
        return QSize();
    const auto word
        = [&start](int at) { return int(quint8(start[at])) | int(quint8(start[at + 1])) << 8; };
    return QSize(word(6), word(8));
}

qint64 pixels(QSize size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

PictureRead tooManyPixels(QSize size)
{
    return problem(PictureProblem::TooLarge,
                   QStringLiteral("too large: %1 × %2 pixels, more than %3")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(LargestPicturePixels));
}

} // namespace

PictureRead ReadPictureFile(const QString &path, QSize shownPixels)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer for ever.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return problem(PictureProblem::Missing, QStringLiteral("missing"));
        if (error == EACCES || error == EPERM)
            return problem(PictureProblem::PermissionDenied, QStringLiteral("permission denied"));
        return problem(PictureProblem::Unreadable, systemError(error));
    }
    // The type is checked on what was opened, not on the name, which could
    // have been swapped for something else in between.
    struct stat status { };
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return problem(PictureProblem::Unreadable, systemError(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return problem(PictureProblem::NotRegularFile,
                       QStringLiteral("not a regular file but %1").arg(fileKind(status.st_mode)));
    }
    if (status.st_size > LargestPictureBytes) {
        ::close(descriptor);
        return problem(PictureProblem::TooLarge,
                       QStringLiteral("too large: %1 bytes, more than %2")
                           .arg(qint64(status.st_size))
                           .arg(LargestPictureBytes));
    }
    if (status.st_size == 0) {
        ::close(descriptor);
        return problem(PictureProblem::Truncated, QStringLiteral("truncated: the file is empty"));
    }

    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return problem(PictureProblem::Unreadable, file.errorString());
    }
    QImageReader reader(&file);
    if (!reader.canRead())
        return problem(PictureProblem::UnknownFormat,
                       QStringLiteral("not a picture the reader knows"));

    const QSize size = reader.size();
    const QSize canvas = gifCanvasSize(file);
    const QSize announced = pixels(canvas) > pixels(size) ? canvas : size;
    if (pixels(announced) > LargestPicturePixels) {
        return tooManyPixels(announced);
    }
    // The cell stretches its picture to its own size, so nothing finer than
    // that size is ever seen, in either direction.
    if (size.isValid() && shownPixels.isValid() && !shownPixels.isEmpty()
        && (size.width() > shownPixels.width() || size.height() > shownPixels.height()))
        reader.setScaledSize(size.boundedTo(shownPixels));

    QImage image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::UnsupportedFormatError)
            return problem(PictureProblem::UnknownFormat,
                           QStringLiteral("not a picture the reader knows"));
        if (file.atEnd())
            return problem(PictureProblem::Truncated,
                           QStringLiteral("truncated: the file ends before the picture does"));
        return problem(PictureProblem::Damaged,
                       QStringLiteral("damaged: %1").arg(reader.errorString()));
    }
    // Some headers give no size the reader understands (a bitmap stored top
    // down, for one): the decoded picture is held to the same bounds.
    if (pixels(image.size()) > LargestPicturePixels) {
        return tooManyPixels(image.size());
    }
    if (shownPixels.isValid() && !shownPixels.isEmpty()
        && (image.width() > shownPixels.width() || image.height() > shownPixels.height()))
        image = image.scaled(image.size().boundedTo(shownPixels), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    return { image, PictureProblem::None, QString() };
}
