// The real system interface, on ordinary files in a temporary directory.
#include "v4l2/linux_system.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <unistd.h>

// Runs LinuxSystem against plain files in a temporary directory, so no camera and no /dev access
// is needed.
class tst_LinuxSystem : public QObject
{
    Q_OBJECT

private:
    // QTemporaryDir removes the directory and its contents when the test object goes away.
    QTemporaryDir m_dir;
    LinuxSystem m_system;

    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }

private slots:
    void readFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("maxSize");
        QTest::newRow("empty") << 0 << 100;
        QTest::newRow("small") << 18 << 100;
        // The whole 10000-byte file must come back, not just a first chunk of it.
        QTest::newRow("several pages") << 10000 << 65536;
        // Only the first 5000 bytes are expected.
        QTest::newRow("cut at the limit") << 10000 << 5000;
    }

    void readFile()
    {
        QFETCH(int, size);
        QFETCH(int, maxSize);
        QByteArray content(size, Qt::Uninitialized);
        // i * 7 wraps within a byte, giving varied content, so a misplaced chunk would not compare
        // equal.
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 7);
        QFile file(m_dir.filePath("descriptors"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        // The vector is prefilled with three bytes, so the test sees readFile replace its contents
        // rather than add to them. The empty row must come back empty.
        std::vector<uint8_t> data(3, 0xff);
        QCOMPARE(m_system.readFile(path("descriptors"), size_t(maxSize), &data), 0);
        const QByteArray read(reinterpret_cast<const char *>(data.data()), int(data.size()));
        QCOMPARE(read, content.left(maxSize));
    }

    void failuresAreNegativeErrno()
    {
        std::vector<uint8_t> data;
        QCOMPARE(m_system.readFile(path("missing"), 10, &data), -ENOENT);
        std::string target;
        QCOMPARE(m_system.readLink(path("missing"), &target), -ENOENT);
        QCOMPARE(m_system.open(path("missing"), O_RDWR), -ENOENT);

        QFile file(m_dir.filePath("plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A regular file opens fine, yet VIDIOC_QUERYCAP on it must give -ENOTTY.
        const int fd = m_system.open(path("plain"), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        v4l2_capability cap = {};
        QCOMPARE(m_system.ioctl(fd, VIDIOC_QUERYCAP, &cap), -ENOTTY);
        QCOMPARE(m_system.close(fd), 0);
        // A second close of the same descriptor must report -EBADF.
        QCOMPARE(m_system.close(fd), -EBADF);
    }

    // The listing of a folder that stands in for /dev: every videoN entry and
    // nothing else, in whatever order the directory gives.
    void videoNodesOfAFolder()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        // "video", "videoX" and "video1p" lack a pure number, and "vbi0" and "media0" have another
        // prefix, so none of them may be listed.
        for (const char *name :
             {"video10", "video2", "video0", "video", "videoX", "video1p", "vbi0", "media0"}) {
            QFile file(dev.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        LinuxSystem system(dev.path().toStdString());
        std::vector<unsigned> nodes = system.videoNodes();
        // The list is sorted here because directory order is not fixed.
        std::sort(nodes.begin(), nodes.end());
        QCOMPARE(nodes, (std::vector<unsigned>{0, 2, 10}));

        LinuxSystem missing(dev.filePath("missing").toStdString());
        // A missing directory gives an empty list rather than an error.
        QVERIFY(missing.videoNodes().empty());
    }

    void readLinkGivesTheTarget()
    {
        // The link target needn't exist, and readLink must return its text unresolved.
        QVERIFY(symlink("../../bus/usb/drivers/uvcvideo", m_dir.filePath("driver").toUtf8()) == 0);
        std::string target;
        QCOMPARE(m_system.readLink(path("driver"), &target), 0);
        QCOMPARE(target, std::string("../../bus/usb/drivers/uvcvideo"));
    }
};

QTEST_GUILESS_MAIN(tst_LinuxSystem)
#include "tst_linux_system.moc"
