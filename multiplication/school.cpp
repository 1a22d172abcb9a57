#include "multiplication/school.h"

#include "numbers/integertext.h"
#include "numbers/operands.h"

namespace schriftlich {

namespace {

std::int64_t ValueOf(const QString& digits) {
    return digits.toLongLong();
}

// The digits of a number and how many zeros follow them, for multiplying
// rounded numbers exactly.
struct Rounded {
    std::int64_t front = 0; // one or two significant digits (10 or 100 after rounding up)
    int zeros = 0;          // zeros after them, before the comma is placed
};

Rounded Round(const QString& digits) {
    const int length = int(digits.size());
    // A first digit 1 keeps its second: 145 to 100 would be a third off.
    const int kept = length > 1 && digits[0] == u'1' ? 2 : 1;
    if (length <= kept) return {ValueOf(digits), 0};
    std::int64_t front = ValueOf(digits.left(kept));
    if (digits[kept].digitValue() >= 5) ++front;
    return {front, length - kept};
}

QString Shortest(const QString& digits, int decimals) {
    return CanonicalText(CanonicalOf(Written{digits.toStdString(), decimals, 0}));
}

QString WithZeros(const Rounded& r) {
    return IntToStr(r.front) + QString(r.zeros, u'0');
}

} // namespace

Estimate EstimateOf(const QString& A, int DA, const QString& B, int DB) {
    const Rounded a = Round(A);
    const Rounded b = Round(B);
    const Rounded product{a.front * b.front, a.zeros + b.zeros};
    return {Shortest(WithZeros(a), DA), Shortest(WithZeros(b), DB),
            Shortest(WithZeros(product), DA + DB)};
}

SchoolMultiplicationSteps StepsOf(const SchoolMultiplication& m) {
    return {m.Rows(), m.Sum(), m.Decimals() > 0};
}

SchoolMultiplication WorkSchoolMultiplication(const QString& A, int DA, const QString& B, int DB,
                                              bool estimate) {
    SchoolMultiplication m;
    m.A = A;
    m.B = B;
    m.decimalsFirst = DA;
    m.decimalsSecond = DB;
    m.first = PlaceComma(A, DA);
    m.second = PlaceComma(B, DB);
    const std::int64_t a = ValueOf(A);
    const int rows = int(B.size());
    for (const QChar digit : B) {
        // With several rows a 0 digit gets its row of zeros, one per digit of
        // the first factor, so that every row keeps its place.
        if (digit == u'0' && rows > 1)
            m.rows << QString(A.size(), u'0');
        else
            m.rows << IntToStr(a * digit.digitValue());
    }
    m.product = IntToStr(a * ValueOf(B));
    m.result = PlaceComma(m.product, m.Decimals());

    // The column sums from the right: row j ends rows - 1 - j columns left of
    // the last one.
    const int columns = int(m.product.size());
    std::vector<int> sums(std::size_t(columns + A.size() + rows + 1), 0);
    for (int j = 0; j < rows; ++j) {
        const QString& row = m.rows[j];
        const int shift = rows - 1 - j;
        for (int k = 0; k < int(row.size()); ++k)
            sums[std::size_t(shift + k)] += row[row.size() - 1 - k].digitValue();
    }
    m.carries.assign(std::size_t(columns), 0);
    if (m.Sum()) {
        int carry = 0;
        for (int c = 0; c + 1 < columns; ++c) {
            carry = (sums[std::size_t(c)] + carry) / 10;
            m.carries[std::size_t(c + 1)] = carry;
        }
    }
    if (estimate) m.estimate = EstimateOf(A, DA, B, DB);
    m.working = SchoolMultiplicationWorking(m);
    return m;
}

} // namespace schriftlich
