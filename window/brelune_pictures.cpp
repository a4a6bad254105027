// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// The face and letter pictures, read from their files each time cells are
// shown, so that a teacher may replace them.

#include "brelune.h"

#include "picture_file.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

QPixmap Brelune::LoadPicture(const std::string &file, const QLabel &cell)
{
    // A bare name: the file is looked up in the working directory.
    const QString name = QString::fromStdString(file);
    const QString path = QDir::current().absoluteFilePath(name);
    const QSize shown = cell.contentsRect().size() * cell.devicePixelRatioF();
    const PictureRead read = ReadPictureFile(path, shown);
    if (read.problem == PictureProblem::None)
        return QPixmap::fromImage(read.image);
    // The exercise goes on with the program's own copy of the picture.
    if (unreadablePictures.insert(path).second)
        qCWarning(pictureFiles).noquote()
            << QStringLiteral("cannot show the picture file \"%1\": %2; showing the built-in "
                              "picture instead")
                   .arg(path, read.reason);
    return QPixmap(QStringLiteral(":/pictures/") + name);
}
