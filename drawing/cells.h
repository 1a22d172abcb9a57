#pragma once

// The squared paper the column worksheets (multiplication, addition,
// subtraction) are written on: one font, one digit per cell, small carries.

namespace schriftlich {

// Digits, signs and results: Verdana bold of this size.
inline constexpr int kDigitSize = 20;
// Cells are this far apart, whatever a glyph's own width.
inline constexpr int kCellPitch = 21;
// Carries and other small notes: Verdana bold of this size, ...
inline constexpr int kCarrySize = 10;
// ... a carry this far inside the cell of the column it goes to.
inline constexpr int kCarryInset = 5;
// The comma stands in a slot of its own between the ones and the tenths,
// narrower than a cell, so that "12,5" reads as one number.
inline constexpr int kCommaSlot = 12;
// The sign stands this much further left than the cell before the first
// column, so that "− 149" does not read as a negative number.
inline constexpr int kSignGap = 8;

// The cells of a written addition or subtraction, centred on a sheet `width`
// pixels wide: from left to right the cell of the sign, the columns from the
// place 10^top down to the ones, and with decimals the comma's slot and the
// `decimals` columns after it. The place 10^(top + 1), a sum's new column,
// stands under the sign.
class ColumnCells {
public:
    ColumnCells(int width, int top, int decimals)
        : top_(top), decimals_(decimals),
          sign_((width - kSignGap - kCellPitch * (1 + top + 1 + decimals) -
                 (decimals > 0 ? kCommaSlot : 0)) /
                2) {}

    // Left edge of the sign's cell.
    int Sign() const { return sign_; }
    // Left edge of the cell of the place 10^place.
    int X(int place) const {
        return sign_ + kSignGap + kCellPitch * (1 + top_ - place) + (place < 0 ? kCommaSlot : 0);
    }
    // Left edge of the comma's slot.
    int Comma() const { return X(0) + kCellPitch; }
    // Right edge of the last cell.
    int End() const { return X(-decimals_) + kCellPitch; }

private:
    int top_;
    int decimals_;
    int sign_;
};

} // namespace schriftlich
