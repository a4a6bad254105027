#include "brelune.h"

#include "brelune_config.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int clientWidth = 7044;
constexpr int clientHeight = 5544;

} // namespace

int Brelune::TwipsX(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}

int Brelune::TwipsY(int twips) const
{
    return qRound(twips * logicalDpiY() / 1440.0);
}

void Brelune::BuildLayout()
{
    setWindowTitle(
        QStringLiteral("Brelune CP      %1   %2")
            .arg(QString::fromUtf8(BRELUNE_AUTHOR), QString::fromUtf8(BRELUNE_VERSION_DATE)));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    client->setPalette(palette);
    setCentralWidget(client);

    resize(TwipsX(clientWidth), TwipsY(clientHeight));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
