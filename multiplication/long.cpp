/*
 * Works out a long multiplication on digit strings: partial products first, then their column sum.
 * WorkLongMultiplication fills the rows, the product and the carries, and only then calls
 * LongMultiplicationWorking, which turns them into cells in writing order and adds the sentences.
 * The digits are kept without a decimal point; it enters through the places of the cells and
 * through LongNumber.
 */
#include "multiplication/long.h"

#include "multiplication/productcells.h"

#include "numbers/integertext.h"

#include <algorithm>
#include <utility>

namespace schriftlich {

LongMultiplicationSteps StepsOf(const LongMultiplication& m) {
    return {m.Rows(), m.Sum(), m.Decimals() > 0};
}

QString LongMultiplication::Row::Value() const {
    qsizetype zeros = 0;
    // The bound stops before the last digit, so a row of zeros keeps one: "00" becomes "0".
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.mid(zeros);
}

LongCarries LongCarriesOf(Country country) {
    return country == Country::UnitedKingdom ? LongCarries::UnderRow : LongCarries::AboveTopFactor;
}

QString LongNumber(const Notation& notation, const QString& digits, int decimals) {
    if (decimals <= 0) return digits;
    // One digit more than the decimals is needed so that something stands before the separator:
    // "5" with 2 decimals is padded to "005" and split into "0" and "05".
    const QString padded = digits.size() < decimals + 1
                               ? QString(decimals + 1 - digits.size(), u'0') + digits
                               : digits;
    return WithSeparator(notation, padded.left(padded.size() - decimals), padded.right(decimals));
}

LongMultiplication WorkLongMultiplication(const OperandDigits& first, const OperandDigits& second,
                                          const Words& words) {
    LongMultiplication m;
    m.first = first;
    m.second = second;
    const QString& A = first.digits;
    const QString& B = second.digits;
    // The 64-bit value has to hold the top factor times 9, which works for up to 18 digits.
    const std::int64_t a = A.toLongLong();
    std::vector<int> skipped;
    for (int place = 0; place < int(B.size()); ++place) {
        const int digit = B[B.size() - 1 - place].digitValue();
        // A 0 digit adds nothing; only a bottom factor that is 0 itself
        // (which has no other digit) writes its row.
        if (digit == 0 && B.size() > 1) {
            skipped.push_back(place);
            continue;
        }
        LongMultiplication::Row row;
        row.digit = digit;
        row.place = place;
        row.digits = IntToStr(a * digit) + QString(place, u'0');
        row.carries.assign(std::size_t(A.size()), 0);
        int carry = 0;
        for (int k = 0; k < int(A.size()); ++k) {
            // Stored before it is updated, so entry k is the carry into digit k: 1458 × 3 gives 0,
            // 2, 1, 1. A carry out of the leftmost digit isn't kept here; it is the leading digit
            // of the row.
            row.carries[std::size_t(k)] = carry;
            carry = (A[A.size() - 1 - k].digitValue() * digit + carry) / 10;
        }
        // Hands the 0 digits passed over since the last row to this one and empties the list, so
        // that none is told twice: in 403 the row of the 4 gets place 1.
        row.skipped = std::exchange(skipped, {});
        m.rows.push_back(std::move(row));
    }

    // The column addition of the rows, each column's digits with the carry
    // into it; a last carry opens a column of its own.
    int width = 0;
    for (const LongMultiplication::Row& row : m.rows)
        width = std::max(width, int(row.digits.size()));
    QString sum;
    int carry = 0;
    for (int c = 0; c < width || carry > 0; ++c) {
        int total = carry;
        for (const LongMultiplication::Row& row : m.rows)
            if (c < row.digits.size()) total += row.digits[row.digits.size() - 1 - c].digitValue();
        m.sums.push_back(total);
        m.carries.push_back(carry);
        sum.prepend(QChar(u'0' + total % 10));
        carry = total / 10;
    }
    // The rows of a top factor 0 are zeros only: the sum is one 0.
    while (sum.size() > 1 && sum[0] == u'0')
        sum.remove(0, 1);
    m.product = sum;
    // Keeps one entry per digit of the product once leading zeros are gone; the sentences index
    // both lists by the product's columns.
    m.sums.resize(std::size_t(sum.size()));
    m.carries.resize(std::size_t(sum.size()));
    m.working = LongMultiplicationWorking(m, words);
    return m;
}

Working LongMultiplicationWorking(const LongMultiplication& m, const Words& words) {
    const Notation& notation = words.Of();
    Working working;
    working.country = words.CountryOf();
    working.first = LongNumber(notation, m.first.digits, m.first.decimals);
    working.second = LongNumber(notation, m.second.digits, m.second.decimals);
    const int D = m.Decimals();
    working.result = LongNumber(notation, m.product, D);
    working.answer.value = Written{m.product.toStdString(), D, 0};
    const LongMultiplicationSteps steps = StepsOf(m);
    CellWriter write(working.cells);
    const QString& A = m.first.digits;
    for (int j = 1; j <= m.Rows(); ++j) {
        const LongMultiplication::Row& row = m.rows[std::size_t(j - 1)];
        const Role role = m.Sum() ? Role::Partial : Role::Result;
        const int number = m.Sum() ? j : 0;
        write.Step(steps.Row(j));
        // The placeholder zeros first, then the top factor's digits times the
        // row's digit from the right, each digit's carry after it.
        for (int k = 0; k < row.place; ++k)
            write.Add(role, number, k - D, u'0');
        const int length = int(row.digits.size()) - row.place;
        for (int k = 0; k < length; ++k) {
            write.Add(role, number, row.place + k - D, row.digits[length - 1 - k]);
            // The carry out of the leftmost digit gets no small cell, since it already stands in
            // the row as its leading digit.
            if (k + 1 < int(A.size()) && row.carries[std::size_t(k + 1)] > 0)
                write.Add(Role::Carry, j, row.place + k + 1 - D,
                          QChar(u'0' + row.carries[std::size_t(k + 1)]));
        }
    }
    WriteProductCells(write, m.product, m.carries, D, m.Sum(), steps.Sum(), steps.Point());
    working.steps = LongMultiplicationSentences(m, words);
    return working;
}

} // namespace schriftlich
