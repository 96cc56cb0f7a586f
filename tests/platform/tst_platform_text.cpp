// Text conversion: UTF-16 in, UTF-8 out and back; a buffer too small or text
// that is not valid fails, never truncates.

#include "debug_output.h"
#include "last_error.h"
#include "output_capture.h"
#include "text_conversion.h"
#include "win_types.h"

#include <QtTest>

// Drives WideCharToMultiByte and MultiByteToWideChar through data rows. Each row gives the input,
// the buffer room, the expected return and the expected bytes or last error. Output buffers are
// pre-filled with '#', and the wide-to-multi buffer reaches past the declared room, so each row
// also shows that nothing is written beyond the returned count and that a failure writes nothing.
// badArguments checks how bad code pages, flags and arguments are rejected, and the last test
// captures stderr and stdout to show where OutputDebugStringA writes and what it skips.
class tst_PlatformText : public QObject
{
    Q_OBJECT

private slots:
    void wideToMulti_data();
    void wideToMulti();
    void multiToWide_data();
    void multiToWide();
    void badArguments();
    void debugOutputGoesToStderrUnchanged();
};

void tst_PlatformText::wideToMulti_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length"); // -1: up to the terminating zero
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint32_t>("error");

    // With length -1 the result counts the terminating zero, so "abc" gives 4.
    QTest::newRow("fits") << "abc" << -1 << 10 << 4 << QByteArray("abc\0", 4) << 0u;
    QTest::newRow("exactly fits") << "abc" << -1 << 4 << 4 << QByteArray("abc\0", 4) << 0u;
    // Four bytes are needed and only 3 fit, so the call fails with 0 instead of writing a
    // truncated "abc".
    QTest::newRow("one too small")
        << "abc" << -1 << 3 << 0 << QByteArray() << ERROR_INSUFFICIENT_BUFFER;
    // Room 0 is a size query: it returns the 4 bytes needed and passes a null buffer.
    QTest::newRow("size asked") << "abc" << -1 << 0 << 4 << QByteArray() << 0u;
    QTest::newRow("empty") << "" << -1 << 4 << 1 << QByteArray("\0", 1) << 0u;
    // With an explicit count no zero is read or written, so 2 characters give 2 bytes.
    QTest::newRow("counted, no zero") << "abcdef" << 2 << 10 << 2 << QByteArray("ab") << 0u;
    QTest::newRow("two-byte") << QStringLiteral("\u00e9") << -1 << 10 << 3
                              << QByteArray("\xC3\xA9\0", 3) << 0u;
    QTest::newRow("three-byte") << QStringLiteral("\u20ac") << -1 << 10 << 4
                                << QByteArray("\xE2\x82\xAC\0", 4) << 0u;
    // One UTF-16 unit needs three bytes plus the zero, which is 4, so room 3 fails even though the
    // input is a single unit.
    QTest::newRow("non-ASCII one too small")
        << QStringLiteral("\u20ac") << -1 << 3 << 0 << QByteArray() << ERROR_INSUFFICIENT_BUFFER;
    // The two UTF-16 units become one four-byte sequence, which is 5 bytes with the zero.
    QTest::newRow("surrogate pair") << QString::fromUtf16(u"\xD83D\xDE00") << -1 << 10 << 5
                                    << QByteArray("\xF0\x9F\x98\x80\0", 5) << 0u;
    QTest::newRow("lone high surrogate") << QString::fromUtf16(u"a\xD83D") << -1 << 10 << 0
                                         << QByteArray() << ERROR_NO_UNICODE_TRANSLATION;
    QTest::newRow("lone low surrogate") << QString::fromUtf16(u"\xDE00z") << -1 << 10 << 0
                                        << QByteArray() << ERROR_NO_UNICODE_TRANSLATION;
    // A count of 1 ends the input after the high half of the pair, and this fails the same way as
    // a lone high surrogate.
    QTest::newRow("pair cut by the count") << QString::fromUtf16(u"\xD83D\xDE00") << 1 << 10 << 0
                                           << QByteArray() << ERROR_NO_UNICODE_TRANSLATION;
    // The property-bag buffer is 260 bytes: 259 characters and the zero fit.
    QTest::newRow("259 characters in 260") << QString(259, 'x') << -1 << 260 << 260
                                           << QByteArray(259, 'x') + QByteArray(1, '\0') << 0u;
    QTest::newRow("260 characters in 260")
        << QString(260, 'x') << -1 << 260 << 0 << QByteArray() << ERROR_INSUFFICIENT_BUFFER;
}

void tst_PlatformText::wideToMulti()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, room);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);
    QFETCH(uint32_t, error);

    // The 8 extra '#' bytes past the room catch any write beyond it.
    QByteArray buffer(room + 8, '#');
    // Cleared so that success rows can check that no error was set.
    SetLastError(0);
    const int n =
        WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const char16_t *>(text.utf16()), length,
                            room ? buffer.data() : nullptr, room, nullptr, nullptr);
    QCOMPARE(n, result);
    QCOMPARE(GetLastError(), error);
    if (room != 0 && result != 0)
        QCOMPARE(buffer.left(n), bytes);
    // Nothing is written past what was returned, and nothing at all on failure.
    QCOMPARE(buffer.mid(result), QByteArray(buffer.size() - result, '#'));
}

void tst_PlatformText::multiToWide_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text"); // without the terminating zero

    // The room and the result count UTF-16 units including the zero: "Cam" gives 4.
    QTest::newRow("ASCII") << QByteArray("Cam") << 8 << 4 << "Cam";
    QTest::newRow("exactly fits") << QByteArray("Cam") << 4 << 4 << "Cam";
    QTest::newRow("one too small") << QByteArray("Cam") << 3 << 0 << "";
    // The four-byte sequence becomes a surrogate pair, and 2 units plus the zero give 3.
    QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80") << 8 << 3
                               << QString::fromUtf16(u"\xD83D\xDE00");
    // Each malformed row below fails with 0 and leaves the buffer untouched.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << 8 << 0 << "";
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << 8 << 0 << "";
    QTest::newRow("cut short") << QByteArray("\xE2\x82") << 8 << 0 << "";
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 8 << 0 << "";
    QTest::newRow("stray continuation") << QByteArray("a\x80") << 8 << 0 << "";
}

void tst_PlatformText::multiToWide()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, room);
    QFETCH(int, result);
    QFETCH(QString, text);

    std::u16string buffer(size_t(room), u'#');
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.constData(), -1, buffer.data(), room);
    QCOMPARE(n, result);
    if (result > 0) {
        // n - 1 leaves out the terminating zero that the result counts.
        QCOMPARE(QString::fromUtf16(buffer.data(), n - 1), text);
        QCOMPARE(buffer[size_t(n - 1)], u'\0');
    } else {
        QCOMPARE(buffer, std::u16string(size_t(room), u'#'));
    }
}

void tst_PlatformText::badArguments()
{
    char out[8];
    SetLastError(0);
    // Code page 1252 is refused with ERROR_INVALID_PARAMETER, while CP_UTF8 converts the same
    // input at the end.
    QCOMPARE(WideCharToMultiByte(1252, 0, u"a", -1, out, 8, nullptr, nullptr), 0);
    QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
    // A null source, a zero length, a null output with non-zero room and a negative room each
    // return 0.
    QCOMPARE(WideCharToMultiByte(CP_ACP, 0, nullptr, -1, out, 8, nullptr, nullptr), 0);
    QCOMPARE(WideCharToMultiByte(CP_ACP, 0, u"a", 0, out, 8, nullptr, nullptr), 0);
    QCOMPARE(WideCharToMultiByte(CP_ACP, 0, u"a", -1, nullptr, 8, nullptr, nullptr), 0);
    QCOMPARE(WideCharToMultiByte(CP_ACP, 0, u"a", -1, out, -1, nullptr, nullptr), 0);
    // An unsupported flag has its own error, ERROR_INVALID_FLAGS, rather than the parameter error.
    QCOMPARE(WideCharToMultiByte(CP_ACP, 0x4, u"a", -1, out, 8, nullptr, nullptr), 0);
    QCOMPARE(GetLastError(), ERROR_INVALID_FLAGS);
    // "a" plus its zero gives 2.
    QCOMPARE(WideCharToMultiByte(CP_UTF8, 0, u"a", -1, out, 8, nullptr, nullptr), 2);
}

void tst_PlatformText::debugOutputGoesToStderrUnchanged()
{
    OutputCapture capture;
    std::printf("before ");
    OutputDebugStringA("MoveUp Start!!!\r\n");
    OutputDebugStringA("\xC3\xA9 no newline");
    // Null and empty strings add nothing to the captured stderr.
    OutputDebugStringA(nullptr);
    OutputDebugStringA("");
    capture.stop();
    // The strings arrive joined together as given: no newline is added, and the CR LF is kept.
    QCOMPARE(QByteArray::fromStdString(capture.err()),
             QByteArray("MoveUp Start!!!\r\n\xC3\xA9 no newline"));
    QCOMPARE(QByteArray::fromStdString(capture.out()), QByteArray("before "));
}

QTEST_GUILESS_MAIN(tst_PlatformText)
#include "tst_platform_text.moc"
