/*
 * Converts integers from text and back. ParseInteger skips leading blanks, decides from the prefix
 * between hexadecimal and signed decimal, and hands the rest to ReadDigits together with the
 * largest magnitude allowed. An empty optional travels back up as the refusal, and StrToInt turns
 * it into an EConvertError.
 */
#include "numbers/integertext.h"

namespace schriftlich {

EConvertError::EConvertError(const QString& message, Refused kind, const QString& text)
    : std::runtime_error(message.toStdString()), message_(message), kind_(kind), text_(text) {}

namespace {

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Accumulates digits of the given base from text[i] to the end. Values beyond
// `limit` are remembered as too large rather than wrapped, so any number of
// leading zeros is fine and a long run of digits cannot overflow.
std::optional<std::uint64_t> ReadDigits(QStringView text, qsizetype i, int base,
                                        std::uint64_t limit) {
    // A prefix or sign with nothing behind it, such as "$", "0x" or "-", is refused here.
    if (i >= text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit =
            base == 16 ? HexDigit(text[i].unicode())
                       : (text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - u'0' : -1);
        if (digit < 0) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // With the largest limit used, 0xFFFFFFFF, the next step computes at most 0x100000000 * 16
        // + 15, far inside 64 bits. Further digits, even zeros, keep the value above the limit.
        if (value > limit) value = limit + 1;
    }
    if (value > limit) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> ParseInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i >= text.size()) return std::nullopt;

    qsizetype hexStart = -1;
    if (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')
        hexStart = i + 1;
    else if (text[i] == u'0' && i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        hexStart = i + 2;
    if (hexStart >= 0) {
        const auto value = ReadDigits(text, hexStart, 16, 0xFFFFFFFFull);
        if (!value) return std::nullopt;
        // The bit pattern is kept, so "$FFFFFFFF" gives -1 and "$80000000" gives -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }

    bool negative = false;
    if (text[i] == u'+' || text[i] == u'-') {
        negative = text[i] == u'-';
        ++i;
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const auto magnitude = ReadDigits(text, i, 10, negative ? 2147483648ull : 2147483647ull);
    if (!magnitude) return std::nullopt;
    // Widened before negating, because the magnitude 2147483648 does not fit in 32 signed bits.
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(const QString& text) {
    if (const auto value = ParseInteger(text)) return *value;
    throw EConvertError(ConversionErrorText(text));
}

QString ConversionErrorText(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString IntToStr(std::int64_t value) {
    return QString::number(value);
}

} // namespace schriftlich
