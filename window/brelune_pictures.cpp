// The face and letter pictures, read from their files each time cells are
// shown, so that a teacher may replace them.

#include "brelune.h"

#include <QPixmap>

#include <iostream>

QPixmap Brelune::LoadPicture(const std::string &file)
{
    // A bare name: the file is looked up in the working directory.
    const QString name = QString::fromStdString(file);
    QPixmap picture(name);
    if (picture.isNull()) {
        // The exercise goes on with the program's own copy of the picture.
        if (unreadablePictures.insert(file).second)
            std::cerr << "Brelune CP: cannot read the picture file \"" << file
                      << "\"; showing the built-in picture instead.\n";
        picture.load(QStringLiteral(":/pictures/") + name);
    }
    return picture;
}
