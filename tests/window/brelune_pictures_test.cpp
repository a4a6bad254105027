// SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture files that are missing or cannot be shown are replaced by the
// built-in copies, each reported once with its full path and the reason; a
// file that is present and sound always wins, decoded at the size its cell
// shows. Nothing in the pictures folder can make the window wait.

#include "picture_file.h"

#include "window_driver.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <linux/capability.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// The program's messages about picture files, in order.
QStringList pictureMessages;
QtMessageHandler otherMessages = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("brelune.pictures"))
        pictureMessages << message;
    else
        otherMessages(type, context, message);
}

QString message(const QString &path, const QString &reason)
{
    return QStringLiteral(
               "cannot show the picture file \"%1\": %2; showing the built-in picture instead")
        .arg(path, reason);
}

// Tests run as root, whom file permissions do not stop: while this lives, the
// calling thread (the window's) gives up overriding them, as any user is.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride()
    {
        if (syscall(SYS_capget, &header, kept) != 0)
            return;
        __user_cap_data_struct reduced[2] = { kept[0], kept[1] };
        for (int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH })
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        dropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (dropped)
            syscall(SYS_capset, &header, kept);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

private:
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct kept[2] {};
    bool dropped = false;
};

// Should the window ever open a named pipe and wait on it, a writer comes by
// after a few seconds, and then again and again, and closes it at once, so
// that the test fails rather than hangs.
class PipeRescuer {
public:
    explicit PipeRescuer(const QString &pipe)
        : thread([this, path = QFile::encodeName(pipe)] {
              std::unique_lock lock(mutex);
              auto wait = std::chrono::milliseconds(5000);
              while (!done.wait_for(lock, wait, [this] { return finished; })) {
                  const int writer = open(path.constData(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0)
                      close(writer);
                  wait = std::chrono::milliseconds(100);
              }
          })
    {
    }
    ~PipeRescuer()
    {
        {
            const std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_one();
        thread.join();
    }
    PipeRescuer(const PipeRescuer &) = delete;
    PipeRescuer &operator=(const PipeRescuer &) = delete;

private:
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};

QByteArray builtIn(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A folder with the 13 pictures, as a teacher would lay it out; the test
// works in it and goes back when done.
class PictureFolder {
public:
    PictureFolder() : previous(QDir::currentPath())
    {
        for (const QString &file : WindowDriver::pictureFiles())
            ready = ready && write(path(file), builtIn(file));
        ready = ready && QDir::setCurrent(folder.path());
    }
    ~PictureFolder() { QDir::setCurrent(previous); }
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    QString path(const QString &name) const { return folder.filePath(name); }

    bool ready = true;

private:
    QTemporaryDir folder;
    QString previous;
};

// How a picture file can fail to be shown.
enum class Fault {
    NamedPipe,
    Folder,
    Unreadable,
    HugeHeader,
    HugePngHeader,
    TooManyBytes,
    NotAPicture,
    Truncated,
    Empty,
    Missing
};

} // namespace

class BrelunePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { otherMessages = qInstallMessageHandler(collectMessages); }
    void init() { pictureMessages.clear(); }
    void cleanupTestCase() { qInstallMessageHandler(otherMessages); }

    void missingAndReplacedPictures()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A teacher's own two-dot face (any format Qt reads), and a broken file.
        QImage red(100, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.filePath(QStringLiteral("img2.gif")), "PNG"));
        QVERIFY(write(folder.filePath(QStringLiteral("img3.gif")), "GIF89a, but not really"));

        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        {
            WindowDriver pupil;
            pupil.question(5, { 2, 3 });
            QVERIFY(pupil.click("Command6"));
            const auto *first = pupil.find<QLabel>(QStringLiteral("Image1(0)"));
            QCOMPARE(first->pixmap().toImage().pixelColor(50, 50), QColor(Qt::red));
            QCOMPARE(pupil.cells(), QStringLiteral("?/2 img3/3"));
            QVERIFY(pupil.answer(5));
            QCOMPARE(pupil.cells(),
                     QStringLiteral("b/Bravo ! r/Bravo ! a/Bravo ! v/Bravo ! o/Bravo ! !/Bravo !"));
            pupil.random.Add({ 0.4 });
            QVERIFY(pupil.click("Command1"));
            QCOMPARE(pupil.cells(), QStringLiteral("?/2 img3/3"));
        }
        QDir::setCurrent(previous);

        QStringList named;
        for (const QString &line : pictureMessages)
            named << QFileInfo(line.section('"', 1, 1)).fileName();
        // The broken face and every letter, none of which the folder holds.
        QCOMPARE(named,
                 QStringList { QStringLiteral("img3.gif") }
                     + WindowDriver::pictureFiles().mid(FirstLetterPicture));
    }

    void unshowablePicture_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe")
            << Fault::NamedPipe << QStringLiteral("not a regular file but a named pipe");
        QTest::newRow("folder") << Fault::Folder
                                << QStringLiteral("not a regular file but a folder");
        QTest::newRow("unreadable") << Fault::Unreadable << QStringLiteral("permission denied");
        QTest::newRow("GIF announcing 20000 × 20000")
            << Fault::HugeHeader
            << QStringLiteral("too large: 20000 × 20000 pixels, more than 1048576");
        QTest::newRow("PNG announcing 30000 × 100")
            << Fault::HugePngHeader
            << QStringLiteral("too large: 30000 × 100 pixels, more than 1048576");
        QTest::newRow("9 MiB on disk")
            << Fault::TooManyBytes << QStringLiteral("too large: 9437184 bytes, more than 8388608");
        QTest::newRow("not a picture")
            << Fault::NotAPicture << QStringLiteral("not a picture the reader knows");
        QTest::newRow("truncated")
            << Fault::Truncated
            << QStringLiteral("truncated: the file ends before the picture does");
        QTest::newRow("empty") << Fault::Empty << QStringLiteral("truncated: the file is empty");
        QTest::newRow("missing") << Fault::Missing << QStringLiteral("missing");
    }

    void unshowablePicture()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        PictureFolder folder;
        QVERIFY(folder.ready);
        const QString three = folder.path(QStringLiteral("img3.gif"));
        QVERIFY(QFile::remove(three));
        // Were any of these shown, it would not look like three dots.
        const QByteArray none = builtIn(QStringLiteral("img0.gif"));
        std::optional<PipeRescuer> rescuer;
        std::optional<WithoutPermissionOverride> withoutOverride;
        switch (fault) {
        case Fault::NamedPipe:
            QCOMPARE(mkfifo(QFile::encodeName(three).constData(), 0644), 0);
            rescuer.emplace(three);
            break;
        case Fault::Folder:
            QVERIFY(QDir().mkdir(three));
            break;
        case Fault::Unreadable:
            QVERIFY(write(three, none));
            QVERIFY(QFile::setPermissions(three, QFileDevice::Permissions()));
            withoutOverride.emplace();
            break;
        case Fault::HugeHeader: {
            QByteArray huge = none;
            huge[6] = char(20000 & 0xff);
            huge[7] = char(20000 >> 8);
            huge[8] = char(20000 & 0xff);
            huge[9] = char(20000 >> 8);
            QVERIFY(write(three, huge));
            break;
        }
        case Fault::HugePngHeader: {
            QImage wide(30000, 100, QImage::Format_Mono);
            wide.fill(0);
            QVERIFY(wide.save(three, "PNG"));
            break;
        }
        case Fault::TooManyBytes:
            QVERIFY(write(three, none));
            QVERIFY(QFile::resize(three, 9 * 1024 * 1024));
            break;
        case Fault::NotAPicture:
            QVERIFY(write(three, "Trois points, dessinés à la main.\n"));
            break;
        case Fault::Truncated:
            QVERIFY(write(three, none.left(none.size() / 2)));
            break;
        case Fault::Empty:
            QVERIFY(write(three, QByteArray()));
            break;
        case Fault::Missing:
            break;
        }

        WindowDriver pupil;
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        QCOMPARE(pupil.cells(), QStringLiteral("img2/2 img3/3"));
        // The same total again shows the same faces: reported once per run.
        QVERIFY(pupil.answer(5));
        pupil.question(5, {});
        QVERIFY(pupil.click("Command1"));
        QCOMPARE(pupil.cells(), QStringLiteral("img2/2 img3/3"));
        QCOMPARE(pictureMessages, QStringList({ message(three, reason) }));
    }

    // A teacher's large picture is decoded at the size its cell shows, and
    // reading it changes no limit of the rest of the program.
    void largePictureDecodedAtCellSize()
    {
        // Whatever limit the rest of the program set stays.
        const int limit = 64;
        QImageReader::setAllocationLimit(limit);
        PictureFolder folder;
        QVERIFY(folder.ready);
        QImage large(1000, 800, QImage::Format_RGB32);
        large.fill(Qt::red);
        QVERIFY(large.save(folder.path(QStringLiteral("img2.gif")), "PNG"));

        WindowDriver pupil;
        pupil.question(5, { 2, 3 });
        QVERIFY(pupil.click("Command6"));
        const auto *cell = pupil.find<QLabel>(QStringLiteral("Image1(0)"));
        const QImage shown = cell->pixmap().toImage();
        QCOMPARE(shown.size(), cell->contentsRect().size() * cell->devicePixelRatioF());
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(pictureMessages, QStringList());
        QCOMPARE(QImageReader::allocationLimit(), limit);
    }
};

QTEST_MAIN(BrelunePicturesTest)
#include "brelune_pictures_test.moc"
