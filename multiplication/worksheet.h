#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace schriftlich {

class Canvas;

// What the factor row leaves for the rows below it.
struct FactorRow {
    QString A, B;       // digit strings of the two factors
    int LA = 0, LB = 0; // their lengths
    int DA = 0, DB = 0; // their decimal places
    std::int64_t VA = 0, VB = 0;
    int TW = 0; // width of A + "  " + B in the factor font
    int x0 = 0; // left reference of the worksheet
    int W = 0;  // width of the paint box
};

// Font size of factors, partial products, product and result.
inline constexpr int kDigitSize = 20;
// Cells of the worksheet are this far apart, whatever a glyph's own width.
inline constexpr int kCellPitch = 21;
// The first cell of the factor row lies this far right of x0.
inline constexpr int kFirstCell = 20;
// Both rules run from x0 + kRuleFrom to x0 + TW + kRuleTo, centred like the row.
inline constexpr int kRuleFrom = 10;
inline constexpr int kRuleTo = 90;

// The task and its result as the worksheet writes them: the factors with their
// commas ("145,8", "14,03") and the result ("2045,574").
struct MultiplicationFacts {
    QString first, second, result;
    bool operator==(const MultiplicationFacts&) const = default;
};

// The whole multiplication worksheet for the two field texts. Draws nothing for
// an empty field or a digit string that is too long (and returns nothing);
// throws EConvertError for a refused one.
std::optional<MultiplicationFacts> PaintMultiplication(Canvas& canvas, const QString& text1,
                                                       const QString& text2);

// Everything below the factor row's rule; returns the result with its comma.
QString DrawProducts(Canvas& canvas, const FactorRow& row);

} // namespace schriftlich
