#include "practice/answer.h"

#include <QRegularExpression>

namespace schriftlich {

namespace {

Written FromText(const QString& integer, const QString& fraction) {
    return Written{(integer + fraction).toStdString(), static_cast<int>(fraction.size()), 0};
}

// The leading number with its thousands grouped by "." or a blank ("1.000",
// "12 345") written without them; the text as it is where the grouping is not
// unambiguous: every group after the first of exactly three digits, one
// separator throughout, no point right after it ("12.5" is 12,5).
QString WithoutGrouping(const QString& text, QChar decimal) {
    // Thousands are grouped by a blank, or by the separator that is not the
    // country's decimal one: "1.000" in Germany, "1,000" in the US.
    static const QRegularExpression byPoint(
        QStringLiteral(R"(^(\s*)([1-9][0-9]{0,2})((?:([. ])[0-9]{3})(?:\4[0-9]{3})*)(?![0-9]))"));
    static const QRegularExpression byComma(
        QStringLiteral(R"(^(\s*)([1-9][0-9]{0,2})((?:([, ])[0-9]{3})(?:\4[0-9]{3})*)(?![0-9]))"));
    const QRegularExpressionMatch match = (decimal == u'.' ? byComma : byPoint).match(text);
    if (!match.hasMatch()) return text;
    const QString rest = text.mid(match.capturedEnd(0));
    const QString group = match.captured(4);
    if (group != QStringLiteral(" ") && rest.startsWith(group.front())) return text;
    QString groups = match.captured(3);
    groups.remove(match.captured(4).front());
    return match.captured(1) + match.captured(2) + groups + rest;
}

} // namespace

std::optional<Outcome> ParseAnswer(const QString& written) {
    return ParseAnswer(written, NotationOf(Country::Germany));
}

std::optional<Outcome> ParseAnswer(const QString& written, const Notation& notation) {
    if (written.size() > kLongestAnswer) return std::nullopt;
    const QString text = WithoutGrouping(written, notation.decimal);
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*([0-9]*)(?:([,.])([0-9]*)(?:\(([0-9]+)\))?)?)"
                       R"((?:\s*\(\s*periode\s*([0-9]+)\s*\)|\s*periode\s*([0-9]+))?)"
                       R"((?:\s*(?:rest|remainder|r)\s*([0-9]*)(?:[,.]([0-9]*))?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;

    const QString integer = match.captured(1);
    const bool comma = match.hasCaptured(2);
    const QString fraction = match.captured(3);
    const QString bracketed = match.captured(4);
    const QString named = match.hasCaptured(5) ? match.captured(5) : match.captured(6);
    if (integer.isEmpty() && fraction.isEmpty() && bracketed.isEmpty()) return std::nullopt;
    if (!named.isEmpty() && (!comma || !bracketed.isEmpty())) return std::nullopt;

    Outcome answer;
    answer.value = FromText(integer, fraction);
    const QString period = bracketed.isEmpty() ? named : bracketed;
    if (!period.isEmpty()) {
        // Digits that already end with the period have it under the bar;
        // others are followed by it. Both readings give the same value where
        // both are possible ("0,3(3)" and "0,(3)").
        if (!fraction.endsWith(period)) {
            answer.value.digits += period.toStdString();
            answer.value.decimals += static_cast<int>(period.size());
        }
        answer.value.period = static_cast<int>(period.size());
    }

    const bool remainder = match.capturedStart(7) >= 0 || match.capturedStart(8) >= 0;
    if (remainder) {
        const QString whole = match.captured(7);
        const QString part = match.captured(8);
        if (whole.isEmpty() && part.isEmpty()) return std::nullopt;
        if (answer.value.period > 0) return std::nullopt;
        answer.remainder = FromText(whole, part);
    }
    return answer;
}

} // namespace schriftlich
