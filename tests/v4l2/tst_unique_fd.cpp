// The descriptor owner against the simulated system's ledger, which counts
// every close and catches a second one.
#include "simulated_system.h"
#include "v4l2/unique_fd.h"

#include <QtTest>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <memory>
#include <utility>

// QtTest runs each private slot as one test function and calls init before every one of them, so
// no test sees another's opens or closes.
class tst_UniqueFd : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init for each test, so close, bad-close and open-descriptor counts always start
    // from zero.
    std::unique_ptr<SimulatedSystem> m_sim;

    // Opens the simulated node read-write and gives whatever number the simulated open returns to
    // an owner tied to the same ledger that later records its close.
    UniqueFd openNode() { return UniqueFd(*m_sim, m_sim->open("/dev/video0", O_RDWR)); }

private slots:
    void init()
    {
        m_sim = std::make_unique<SimulatedSystem>();
        // One capture node at index 0, so openNode finds /dev/video0 in every test.
        m_sim->addNode(0, V4L2_CAP_VIDEO_CAPTURE, "cam", "uvcvideo");
    }

    void closesOnceWhenDestroyed()
    {
        {
            UniqueFd fd = openNode();
            QVERIFY(fd.isValid());
            QCOMPARE(m_sim->openDescriptors(), size_t(1));
        }
        QCOMPARE(m_sim->closes(), 1);
        QCOMPARE(m_sim->badCloses(), 0);
    }

    void moveTransfersOwnership()
    {
        {
            UniqueFd first = openNode();
            const int number = first.get();
            // After each move the source must be invalid and the number unchanged; closes stays 0
            // until the scope ends, when only third still owns it.
            UniqueFd second(std::move(first));
            QVERIFY(!first.isValid());
            QCOMPARE(second.get(), number);
            UniqueFd third;
            third = std::move(second);
            QCOMPARE(third.get(), number);
            QCOMPARE(m_sim->closes(), 0);
        }
        QCOMPARE(m_sim->closes(), 1);
        QCOMPARE(m_sim->badCloses(), 0);
    }

    void assigningClosesThePrevious()
    {
        UniqueFd held = openNode();
        const int first = held.get();
        // Assigning a new owner must close the old descriptor first: one close, and exactly one
        // descriptor still open.
        held = openNode();
        QVERIFY(held.get() != first);
        QCOMPARE(m_sim->closes(), 1);
        QCOMPARE(m_sim->openDescriptors(), size_t(1));
        // Move-assigning an owner to itself through a reference must keep the descriptor, so the
        // close count stays at 1.
        auto &alias = held;
        held = std::move(alias);
        QVERIFY(held.isValid());
        QCOMPARE(m_sim->closes(), 1);
    }

    void resetIsFinal()
    {
        UniqueFd fd = openNode();
        fd.reset();
        // A second reset on an already empty owner must close nothing, so there is one close and
        // no bad close.
        fd.reset();
        QVERIFY(!fd.isValid());
        QCOMPARE(m_sim->closes(), 1);
        QCOMPARE(m_sim->badCloses(), 0);
    }

    void emptyOwnerClosesNothing()
    {
        {
            UniqueFd fd;
        }
        {
            // A negative number, like a failed open's error, is held but must never reach close.
            UniqueFd failed(*m_sim, -ENOENT);
        }
        QCOMPARE(m_sim->closes() + m_sim->badCloses(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_UniqueFd)
#include "tst_unique_fd.moc"
