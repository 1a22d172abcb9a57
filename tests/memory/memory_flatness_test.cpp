// A redraw runs on every keystroke for as long as the window is open, so
// whatever one redraw keeps is kept thousands of times: many redraws on every
// path (drawn, blank, refused half-way) must not make the process grow.

#include "numbers/integertext.h"
#include "redraw/redraw.h"
#include "support/sanitizer.h"

#include <QFile>
#include <QSize>
#include <gtest/gtest.h>

using namespace schriftlich;

#ifdef SCHRIFTLICH_ASAN
// From the sanitizer runtime: bytes allocated and not yet freed, quarantine not
// counted.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const QSize kSheet(1022, 609);

enum class Ends { Drawn, Blank, Refused };

struct Input {
    Mode mode;
    const char16_t* text1;
    const char16_t* text2;
    Ends ends;
};

// Every way a redraw ends, in both modes.
const Input kInputs[] = {
    {Mode::Multiplication, u"145,8", u"14,03", Ends::Drawn},
    {Mode::Division, u"1458", u"143", Ends::Drawn},
    {Mode::Multiplication, u"", u"14,03", Ends::Blank},
    {Mode::Division, u"0", u"143", Ends::Blank},
    {Mode::Multiplication, u"12a", u"1", Ends::Refused}, // before anything is drawn
    {Mode::Division, u"1", u"97", Ends::Drawn},          // three column wraps
    {Mode::Multiplication, u"1234567890", u"1", Ends::Blank},
    {Mode::Multiplication, u"-5", u"3", Ends::Refused},
    {Mode::Division, u"abc", u"3", Ends::Refused},
    {Mode::Division, u"1,5", u"3", Ends::Blank},
    {Mode::Multiplication, u"999999999", u"999999999", Ends::Drawn}, // the largest sheet
};

// One redraw of input i mod the number of inputs; false when it did not end as
// expected.
bool RedrawOnce(int i) {
    const Input& input = kInputs[static_cast<size_t>(i) % std::size(kInputs)];
    const QString text1 = QString::fromUtf16(input.text1);
    const QString text2 = QString::fromUtf16(input.text2);
    try {
        // Every other round through the recorder as well, which the render command uses.
        Picture picture;
        if (static_cast<size_t>(i) / std::size(kInputs) % 2 == 0) {
            picture = Redraw(TaskInput{input.mode, text1, text2, kSheet});
        } else {
            DrawOps ops;
            picture = Redraw(TaskInput{input.mode, text1, text2, kSheet}, &ops);
        }
        return input.ends == (picture.drawn ? Ends::Drawn : Ends::Blank);
    } catch (const EConvertError&) {
        // Refused operands end here, as they end in the window's error report.
        return input.ends == Ends::Refused;
    }
}

// What the process holds, in KiB. Normally the resident set size as the kernel
// counts it. AddressSanitizer keeps freed memory in its quarantine, so resident
// memory grows there without a leak; its own count of live heap bytes takes the
// place of it, and LeakSanitizer reports at exit what was lost for good.
long MemoryKiB() {
#ifdef SCHRIFTLICH_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
#endif
}

// Under AddressSanitizer a redraw takes many times longer, and the live heap is
// counted exactly, so fewer redraws show the same growth.
#ifdef SCHRIFTLICH_ASAN
constexpr int kRedraws = 1'000;
constexpr long kAllowedKiB = 64;
constexpr const char* kMeasure = "live heap";
#else
constexpr int kRedraws = 10'000;
constexpr long kAllowedKiB = 1024;
constexpr const char* kMeasure = "VmRSS";
#endif

TEST(MemoryFlatness, RedrawsOnEveryPathKeepMemoryFlat) {
    constexpr int kWarmUp = 100;
    int unexpected = 0;
    int i = 0;
    for (; i < kWarmUp; ++i)
        unexpected += !RedrawOnce(i);
    const long afterWarmUp = MemoryKiB();
    ASSERT_GT(afterWarmUp, 0);
    for (; i < kRedraws; ++i)
        unexpected += !RedrawOnce(i);
    const long afterAll = MemoryKiB();
    EXPECT_EQ(unexpected, 0) << "redraws that did not end the way their input should";
    RecordProperty("kib_after_warm_up", static_cast<int>(afterWarmUp));
    RecordProperty("kib_after_all", static_cast<int>(afterAll));
    std::printf("%s after %d redraws: %ld KiB, after %d: %ld KiB (%+ld KiB)\n", kMeasure, kWarmUp,
                afterWarmUp, kRedraws, afterAll, afterAll - afterWarmUp);
    EXPECT_LE(afterAll - afterWarmUp, kAllowedKiB)
        << kMeasure << " grew by more than " << kAllowedKiB << " KiB";
}

} // namespace
