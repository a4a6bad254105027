// Writes one of the window's XPM pictures as a PNG file, for the icon theme.
//
//     export_icon INPUT.xpm OUTPUT.png

#include <QImage>

#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: export_icon INPUT.xpm OUTPUT.png\n";
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]), "XPM");
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "export_icon: cannot convert " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
