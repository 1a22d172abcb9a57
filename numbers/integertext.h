#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace schriftlich {

// What a refused operand text is, where a program says it in its user's
// language: no number at all, or a number with a minus sign; anything else is
// said in the worksheet's own words.
enum class Refused { Other, NotANumber, Negative };

// The conversion error of the raising integer conversion, and of every refused
// operand. what() is the message in UTF-8; Message() keeps it as text for the
// error report; Kind() and Text() say, for a text that is no number, which text
// (as typed, without the blanks around it) and why.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message, Refused kind = Refused::Other,
                           const QString& text = {});
    const QString& Message() const { return message_; }
    Refused Kind() const { return kind_; }
    const QString& Text() const { return text_; }

private:
    QString message_;
    Refused kind_;
    QString text_;
};

// The one parser of the integer syntax both worksheets accept: blanks (U+0020
// only), then a decimal number with an optional sign in the 32-bit range, or a
// hexadecimal one behind "$", "x", "X", "0x" or "0X" of at most $FFFFFFFF, taken
// as a two's-complement pattern; nothing may follow. Empty when the text is not
// such a number.
std::optional<std::int32_t> ParseInteger(QStringView text);

// Raising form: throws EConvertError with ConversionErrorText(text).
std::int32_t StrToInt(const QString& text);

// "'<text>' is not a valid integer value": the message of every refused operand.
QString ConversionErrorText(const QString& text);

// Decimal text without grouping.
QString IntToStr(std::int64_t value);

} // namespace schriftlich
