/*
 * Turns a finished product into cells by place: units at 0, decimals negative.
 */
#include "multiplication/productcells.h"

namespace schriftlich {

void WriteProductCells(CellWriter& write, const QString& product, const std::vector<int>& carries,
                       int decimals, bool sum, int sumStep, int pointStep) {
    const int length = int(product.size());
    if (sum) {
        write.Step(sumStep);
        for (int c = 0; c < length; ++c) {
            write.Add(Role::Result, 0, c - decimals, product[length - 1 - c]);
            // The leftmost column has no next one; a carry must be a single digit.
            if (c + 1 < length && carries[std::size_t(c + 1)] > 0)
                write.Add(Role::Carry, 0, c + 1 - decimals,
                          QChar(u'0' + carries[std::size_t(c + 1)]));
        }
    }
    if (decimals > 0) {
        write.Step(pointStep);
        // "5" with 2 decimals gets zeros at places -1 and 0: 0,05.
        for (int place = length - decimals; place <= 0; ++place)
            write.Add(Role::Result, 0, place, u'0');
    }
}

} // namespace schriftlich
