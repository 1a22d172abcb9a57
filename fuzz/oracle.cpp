/*
 * Works out, from the two field texts alone, what a worksheet must show, so that a fuzzer can
 * compare a drawing with it. The predictions for multiplication, addition and subtraction first
 * ask NumberRefusal, then turn an empty field into a blank sheet, and only then read numbers and
 * apply limits; this order decides which outcome wins when several apply. Multiplication works on
 * integers with the decimals counted apart, while addition and subtraction keep each operand as
 * digit strings before and after the comma. Expansion checks the decimals of a quotient by redoing
 * the long division remainder by remainder. No state is shared between calls.
 */
#include "oracle.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace oracle {

namespace {

int DigitValue(char16_t c, int base) {
    int v = -1;
    if (c >= u'0' && c <= u'9') v = c - u'0';
    if (c >= u'a' && c <= u'z') v = c - u'a' + 10;
    if (c >= u'A' && c <= u'Z') v = c - u'A' + 10;
    // A letter too high for the base fails here: 'a' is 10, a digit in base 16 but -1 in base 10.
    return v < base ? v : -1;
}

// Digits of `base` from `pos` to the end, as an unsigned number: none if there are
// no digits, a non-digit, or more significant digits than the 32-bit range needs.
std::optional<std::uint64_t> Digits(const QString& text, qsizetype pos, int base) {
    if (pos >= text.size()) return std::nullopt;
    qsizetype first = pos;
    for (qsizetype i = pos; i < text.size(); ++i)
        if (DigitValue(text[i].unicode(), base) < 0) return std::nullopt;
    // Stops before the last character, so "0000" keeps one zero as its digit.
    while (first < text.size() - 1 && text[first] == u'0')
        ++first;
    const qsizetype significant = text.size() - first;
    // Eight hex digits fill 32 bits exactly. Ten decimal digits can exceed them, but not the
    // 64-bit sum below, so the caller can still test the range.
    if (significant > (base == 16 ? 8 : 10)) return std::nullopt;
    std::uint64_t value = 0;
    for (qsizetype i = first; i < text.size(); ++i)
        value = value * static_cast<std::uint64_t>(base) +
                static_cast<std::uint64_t>(DigitValue(text[i].unicode(), base));
    return value;
}

} // namespace

// Skips leading blanks only; a trailing blank reaches Digits and makes the text unreadable. A sign
// is accepted before decimal digits but not before a hex prefix, and a prefix or sign with nothing
// after it gives no number.
std::optional<std::int32_t> ParseInteger(const QString& text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    const QString rest = text.mid(pos);
    qsizetype hex = -1;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) hex = 1;
    if (rest.startsWith(QStringLiteral("0x")) || rest.startsWith(QStringLiteral("0X"))) hex = 2;
    if (hex > 0) {
        const auto value = Digits(rest, hex, 16);
        if (!value) return std::nullopt;
        // Hex is taken as a bit pattern, not as a magnitude: "$FFFFFFFF" becomes -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
    const bool negative = rest.startsWith(u'-');
    const qsizetype start = rest.startsWith(u'-') || rest.startsWith(u'+') ? 1 : 0;
    const auto value = Digits(rest, start, 10);
    if (!value) return std::nullopt;
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(*value) : static_cast<std::int64_t>(*value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

// Example: "0,05" has its point at index 1 of 4 characters, so decimals is 2; without the point
// "005" remains, which is stripped to "5" with length 1. Decimals must be counted before the point
// goes, and the stripping leaves that count alone.
OperandDigits Normalise(const QString& text) {
    // Work on code points: a character outside the Basic Multilingual Plane is one
    // character of the field, however many UTF-16 units it takes.
    std::u32string t = text.toStdU32String();
    const auto comma = t.find(U',');
    if (comma != std::u32string::npos) t[comma] = U'.';
    OperandDigits f;
    const auto point = t.find(U'.');
    if (point != std::u32string::npos) {
        f.decimals = static_cast<int>(t.size() - point - 1);
        std::u32string kept;
        for (char32_t c : t)
            if (c != U'.') kept += c;
        t = kept;
    }
    while (t.size() >= 2 && t.front() == U'0')
        t.erase(0, 1);
    f.digits = QString::fromStdU32String(t);
    f.length = static_cast<int>(t.size());
    return f;
}

Multiplication PredictMultiplication(const QString& text1, const QString& text2) {
    using Outcome = Multiplication::Outcome;
    Multiplication m;
    if (const auto refusal = NumberRefusal(text1, text2, false)) {
        m.outcome = Outcome::Refused;
        m.message = *refusal;
        return m;
    }
    const QString t1 = Trimmed(text1);
    const QString t2 = Trimmed(text2);
    if (t1.isEmpty() || t2.isEmpty()) return m;
    m.a = Normalise(t1);
    m.b = Normalise(t2);
    // The limit counts digits after Normalise, so leading zeros are free: "0,000000001" has length
    // 1 and is drawn. With nine digits at most per factor the product stays below 10^18 and fits
    // 64 bits.
    if (m.a.length >= 10 || m.b.length >= 10) return m;
    // Numbers of at most nine digits: the conversion takes every one.
    m.VA = ParseInteger(m.a.digits).value_or(-1);
    m.VB = ParseInteger(m.b.digits).value_or(-1);
    m.outcome = Outcome::Drawn;
    return m;
}

QString DecimalText(std::int64_t value) {
    return QString::fromStdString(std::to_string(value));
}

// Expects a value that is not negative. For 5 with 2 decimals, "5" is padded to "005" so that a
// digit stands before the comma, giving "0,05". Trailing zeros stay.
QString WithComma(std::int64_t value, int decimals) {
    std::string digits = std::to_string(value);
    if (decimals <= 0) return QString::fromStdString(digits);
    if (digits.size() < static_cast<size_t>(decimals) + 1)
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), 1, ',');
    return QString::fromStdString(digits);
}

// The divisor b must not be zero, here and in the methods of the result.
Expansion Expand(std::int64_t a, std::int64_t b) {
    Expansion e;
    e.a = a;
    e.b = b;
    e.integerPart = DecimalText(a / b);
    return e;
}

// True means that the given decimals are a correct beginning of the expansion, not that they are
// complete. The caller can judge the end from `remainders`, which holds the starting remainder and
// one more per matched decimal: 1/6 with "16" gives 1, 4, 4. On a mismatch `why` is set and the
// remainders stop before the wrong decimal.
bool Expansion::Matches(const QString& decimals, std::vector<std::int64_t>& remainders,
                        std::string& why) const {
    std::int64_t r = a % b;
    remainders.assign(1, r);
    for (qsizetype i = 0; i < decimals.size(); ++i) {
        if (r == 0) {
            why = "digits after the end of a terminating expansion";
            return false;
        }
        const std::int64_t digit = r * 10 / b;
        r = r * 10 % b;
        if (decimals[i] != QChar(u'0' + static_cast<char16_t>(digit))) {
            why = "decimal " + std::to_string(i + 1) + " should be " + std::to_string(digit);
            return false;
        }
        remainders.push_back(r);
    }
    return true;
}

// For 1/6 the denominator has one factor 2, so one step leads from remainder 1 to 4; the next step
// gives 4 again, hence period 1. A result of 0 means either that the division ends, as 1/8 does
// after three steps, or that no period up to `longest` was found.
int Expansion::Period(int longest) const {
    // In lowest terms the digits before the period are as many as the larger
    // count of factors 2 and 5 in the denominator; from there the remainders
    // cycle, and the period is the first return of the remainder.
    const std::int64_t g = std::gcd(a, b);
    const std::int64_t d = b / g;
    int twos = 0, fives = 0;
    for (std::int64_t m = d; m % 2 == 0; m /= 2)
        ++twos;
    for (std::int64_t m = d; m % 5 == 0; m /= 5)
        ++fives;
    std::int64_t r = a / g % d;
    for (int i = 0; i < std::max(twos, fives); ++i)
        r = r * 10 % d;
    if (r == 0) return 0;
    std::int64_t s = r;
    for (int k = 1; k <= longest; ++k) {
        s = s * 10 % d;
        if (s == r) return k;
    }
    return 0;
}

// Place 0 is the units, positive places lie to the left and negative ones are decimals: in "12,5"
// place 1 holds 1 and place -1 holds 5. An empty result tells a cell without a digit from a
// written 0.
std::optional<int> Written::At(int place) const {
    if (place >= 0 && place <= Top()) return integer[Top() - place].unicode() - u'0';
    if (place < 0 && -place <= Decimals()) return fraction[-place - 1].unicode() - u'0';
    return std::nullopt;
}

QString Written::Text() const {
    return fraction.isEmpty() ? integer : integer + u',' + fraction;
}

// "1,5" scaled to 2 decimals is 150. A smaller `decimals` than the number has drops nothing.
// Operands within the nine-digit limit, scaled to at most nine decimals, stay below 10^18.
std::int64_t Written::Scaled(int decimals) const {
    std::int64_t value = 0;
    for (const QChar c : integer + fraction)
        value = value * 10 + (c.unicode() - u'0');
    for (int i = Decimals(); i < decimals; ++i)
        value *= 10;
    return value;
}

// Reverses Scaled for values that are not negative: 5 with 2 decimals is padded to "005" and split
// into "0" and "05".
Written FromScaled(std::int64_t scaled, int decimals) {
    std::string digits = std::to_string(scaled);
    if (digits.size() < static_cast<size_t>(decimals) + 1)
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    const size_t split = digits.size() - static_cast<size_t>(decimals);
    return Written{QString::fromStdString(digits.substr(0, split)),
                   QString::fromStdString(digits.substr(split))};
}

namespace {

using Outcome = Columns::Outcome;

// A decimal number in the one syntax of the fields: blanks, digits with at most
// one comma or point, at least one digit, blanks after.
std::optional<Written> ParseColumnOperand(const QString& text) {
    const QString& t = text;
    qsizetype i = 0;
    qsizetype end = t.size();
    while (i < end && t[i] == u' ')
        ++i;
    while (end > i && t[end - 1] == u' ')
        --end;
    QString before, after;
    bool separator = false;
    for (; i < end; ++i) {
        const QChar c = t[i];
        if (c == u',' || c == u'.') {
            if (separator) return std::nullopt;
            separator = true;
        } else if (c >= u'0' && c <= u'9') {
            (separator ? after : before) += c;
        } else {
            return std::nullopt;
        }
    }
    // A lone comma is no number, but "5," and ",5" are; the latter gets its 0 in the return below.
    if (before.isEmpty() && after.isEmpty()) return std::nullopt;
    while (before.startsWith(u'0'))
        before.remove(0, 1);
    return Written{before.isEmpty() ? QStringLiteral("0") : before, after};
}

// Digits as a pupil counts them: not the lone 0 before the comma.
int PupilDigits(const Written& w) {
    return (w.integer == QStringLiteral("0") ? 0 : static_cast<int>(w.integer.size())) +
           w.Decimals();
}

// The operands of texts that passed the number syntax, or the blank sheet of an
// empty one or one with too many digits.
Columns ReadOperands(const QStringList& texts) {
    Columns c;
    for (const QString& text : texts) {
        const auto number = ParseColumnOperand(text);
        // Returns a fresh Columns, so that operands already collected do not remain on a blank
        // sheet.
        if (!number || PupilDigits(*number) > 9) return Columns{};
        c.operands.push_back(*number);
    }
    c.outcome = Outcome::Drawn;
    return c;
}

} // namespace

// Strips the blank character only; a tab stays in the text and makes it no number.
QString Trimmed(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

// The first bad text wins, field 1 before field 2. Only the first field of an addition is split at
// '+', so "1+2" as a factor is refused as a whole.
std::optional<QString> NumberRefusal(const QString& text1, const QString& text2, bool summands) {
    const QString fields[] = {Trimmed(text1), Trimmed(text2)};
    for (int i = 0; i < 2; ++i) {
        const QString& field = fields[i];
        if (field.isEmpty()) continue;
        const QStringList parts = summands && i == 0 ? field.split(u'+') : QStringList{field};
        for (const QString& part : parts) {
            if (ParseColumnOperand(part)) continue;
            // An empty summand has no text to quote, so "1++2" is named in full, whereas "1+x"
            // names just "x".
            const QString named =
                parts.size() > 1 && Trimmed(part).isEmpty() ? field : Trimmed(part);
            return named.startsWith(u'-')
                       ? QStringLiteral("‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.")
                             .arg(named)
                       : QStringLiteral("‚%1‘ ist keine Zahl.").arg(named);
        }
    }
    return std::nullopt;
}

Columns PredictAddition(const QString& text1, const QString& text2) {
    if (const auto refusal = NumberRefusal(text1, text2, true))
        return Columns{Outcome::Refused, *refusal, {}};
    const QString t1 = Trimmed(text1);
    const QString t2 = Trimmed(text2);
    if (t1.isEmpty() || t2.isEmpty()) return {};
    const QStringList texts = t1.split(u'+') + QStringList{t2};
    // The second field counts as a summand, so the first may hold four. This test precedes the
    // digit limit: six summands are refused even if one is too long to draw.
    if (texts.size() > 5) {
        Columns c;
        c.outcome = Outcome::Refused;
        c.message = QStringLiteral("Es können höchstens 5 Zahlen addiert werden, nicht %1")
                        .arg(texts.size());
        return c;
    }
    return ReadOperands(texts);
}

Columns PredictSubtraction(const QString& text1, const QString& text2) {
    if (const auto refusal = NumberRefusal(text1, text2, false))
        return Columns{Outcome::Refused, *refusal, {}};
    const QString t1 = Trimmed(text1);
    const QString t2 = Trimmed(text2);
    if (t1.isEmpty() || t2.isEmpty()) return {};
    Columns c = ReadOperands({t1, t2});
    if (c.outcome != Outcome::Drawn) return c;
    const Written& m = c.operands[0];
    const Written& s = c.operands[1];
    const int D = std::max(m.Decimals(), s.Decimals());
    // Scaling to the common number of decimals makes the comparison exact: 1,5 and 1,25 compare as
    // 150 and 125. Equal operands pass, with result 0.
    if (s.Scaled(D) > m.Scaled(D)) {
        c.outcome = Outcome::Refused;
        c.message = QStringLiteral("Das Ergebnis wäre negativ, denn %1 ist größer als %2")
                        .arg(s.Text(), m.Text());
        // Must follow the message, because `m` and `s` refer to elements of this vector.
        c.operands.clear();
    }
    return c;
}

} // namespace oracle
