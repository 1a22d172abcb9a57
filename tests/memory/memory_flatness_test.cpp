// A redraw runs on every keystroke for as long as the window is open, so
// whatever one redraw keeps is kept thousands of times: many redraws on every
// path (drawn, blank, refused half-way) must not make the process grow.

#include "worksheet/integertext.h"
#include "worksheet/redraw.h"

#include <QFile>
#include <QSize>
#include <gtest/gtest.h>

using namespace schriftlich;

#if defined(__SANITIZE_ADDRESS__)
#define SCHRIFTLICH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCHRIFTLICH_ASAN 1
#endif
#endif

namespace {

const QSize kSheet(1022, 609);

struct Input {
    Mode mode;
    const char16_t* text1;
    const char16_t* text2;
};

// Every way a redraw ends, in both modes.
const Input kInputs[] = {
    {Mode::Multiplication, u"145,8", u"14,03"},        // drawn
    {Mode::Division, u"1458", u"143"},                 // drawn
    {Mode::Multiplication, u"", u"14,03"},             // blank: empty field
    {Mode::Division, u"0", u"143"},                    // blank: not a natural number
    {Mode::Multiplication, u"12a", u"1"},              // refused before drawing
    {Mode::Division, u"1", u"97"},                     // drawn: three column wraps
    {Mode::Multiplication, u"1234567890", u"1"},       // blank: too many digits
    {Mode::Multiplication, u"-5", u"3"},               // refused after the factor row
    {Mode::Division, u"abc", u"3"},                    // blank: not an integer
    {Mode::Multiplication, u"999999999", u"999999999"} // drawn: the largest sheet
};

void RedrawOnce(int i) {
    const Input& input = kInputs[i % std::size(kInputs)];
    const QString text1 = QString::fromUtf16(input.text1);
    const QString text2 = QString::fromUtf16(input.text2);
    try {
        // Every other time through the recorder as well, which the render command uses.
        if (i % 2 == 0) {
            Redraw(input.mode, text1, text2, kSheet);
        } else {
            DrawOps ops;
            Redraw(input.mode, text1, text2, kSheet, &ops);
        }
    } catch (const EConvertError&) {
        // The refused inputs end here, as they end in the window's error report.
    }
}

// Resident set size in KiB, as the kernel counts it.
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

TEST(MemoryFlatness, TenThousandRedrawsOnEveryPathKeepResidentMemoryFlat) {
    constexpr int kWarmUp = 100;
    constexpr int kRedraws = 10'000;
    int i = 0;
    for (; i < kWarmUp; ++i)
        RedrawOnce(i);
    const long afterWarmUp = ResidentKiB();
    ASSERT_GT(afterWarmUp, 0) << "no VmRSS in /proc/self/status";
    for (; i < kRedraws; ++i)
        RedrawOnce(i);
    const long afterAll = ResidentKiB();
    RecordProperty("rss_kib_after_100", static_cast<int>(afterWarmUp));
    RecordProperty("rss_kib_after_10000", static_cast<int>(afterAll));
    std::printf("VmRSS after %d redraws: %ld KiB, after %d: %ld KiB (%+ld KiB)\n", kWarmUp,
                afterWarmUp, kRedraws, afterAll, afterAll - afterWarmUp);
#ifdef SCHRIFTLICH_ASAN
    // AddressSanitizer holds freed memory in its quarantine, so the resident size
    // grows without a leak; LeakSanitizer checks this build for leaks at exit.
    GTEST_SKIP() << "resident size not comparable under AddressSanitizer";
#else
    EXPECT_LE(afterAll - afterWarmUp, 1024) << "resident memory grew by more than 1 MB";
#endif
}

} // namespace
