/*
 * Tells a school multiplication in German sentences and lays out its digits as cells of the
 * written working. Both read one SchoolMultiplication whose rows, carries, product and result are
 * already worked out. The sentences follow the order of the work: task, rows, addition, comma,
 * with helpers that supply the wording for places, digits and carries. The working takes those
 * same sentences as its steps and writes its cells through one CellWriter, first the rows and then
 * the product. Columns count from the right, and only the cells are shifted by the decimal places.
 */
#include "multiplication/school.h"

#include "multiplication/productcells.h"

#include "numbers/countwords.h"
#include "numbers/integertext.h"
#include "numbers/places.h"

namespace schriftlich {

namespace {

const QString kTimes = QStringLiteral(" \u00B7 ");

QString Task(const SchoolMultiplication& m) {
    return m.first + kTimes + m.second;
}

// In digits, as the count is added: "1 + 2 = 3 Nachkommastellen".
QString DecimalPlaces(int count) {
    // Only a count of exactly 1 takes the singular, so a whole factor reads "0 Nachkommastellen".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("Nachkommastelle")
                                                             : QStringLiteral("Nachkommastellen"));
}

// The column of the sum a carry goes to, named by its place in the product
// computed without the comma; past the names of the place value chart, by its
// count from the right.
QString ColumnName(int column) {
    if (column <= 9) return PlaceName(column) + QStringLiteral("spalte");
    // Columns count from 0 at the right, so column 10 is the 11th one.
    return QStringLiteral("%1. Spalte von rechts").arg(column + 1);
}

// The digit of B a row ends under; where B has that digit more than once,
// which one it is.
QString UnderDigit(const SchoolMultiplication& m, int j) {
    const QChar digit = m.B[j];
    QString said = QStringLiteral("unter der %1").arg(digit);
    // The number in brackets is the position in B from the left, not a count among the equal
    // digits: in B = 3435 the second 3 (j = 2) is "der 3. Ziffer von 3435".
    if (m.B.count(digit) > 1)
        said += QStringLiteral(" (der %1. Ziffer von %2)").arg(j + 1).arg(m.B);
    return said;
}

// The first factor times one digit from the right, as it is said in the head:
// "8 · 4 = 32, schreibe 2, merke 3; 5 · 4 + 3 = 23, ...". Empty where nothing is
// carried.
QString InTheHead(const QString& A, int digit) {
    QStringList said;
    int carry = 0;
    bool carried = false;
    for (qsizetype i = A.size() - 1; i >= 0; --i) {
        const int a = A[i].digitValue();
        const int value = a * digit + carry;
        QString step = QStringLiteral("%1%2%3").arg(a).arg(kTimes).arg(digit);
        if (carry > 0) step += QStringLiteral(" + %1").arg(carry);
        step += QStringLiteral(" = %1").arg(value);
        // Only digits with a neighbour to their left pass on a carry; the leftmost value is
        // written whole. For 47 · 6, 7 · 6 = 42 writes 2 and keeps 4, then 4 · 6 + 4 = 28 is
        // written as it is, giving 282.
        if (i > 0) {
            step += QStringLiteral(", schreibe %1").arg(value % 10);
            carry = value / 10;
            if (carry > 0) {
                step += QStringLiteral(", merke %1").arg(carry);
                carried = true;
            }
        } else {
            step += QStringLiteral(", schreibe %1").arg(value);
        }
        said << step;
    }
    // A two-digit value at the left end does not count as a carry: 51 · 3 ends in 15 but stays
    // without this text.
    return carried ? QStringLiteral(" Von rechts: ") + said.join(QStringLiteral("; ")) + u'.'
                   : QString();
}

QString Row(const SchoolMultiplication& m, int j) {
    const QString& row = m.rows[j];
    const int digit = m.B[j].digitValue();
    // Multiplied out again instead of read from the row, because the two can differ in form: 345 ·
    // 0 is said to be 0 while its row may read 000. A has to fit a 64-bit integer, since
    // toLongLong gives 0 when it cannot convert.
    const QString product = IntToStr(m.A.toLongLong() * digit);
    // A row that is the single digit 0 fails the size test and gets the ordinary sentence below.
    if (row.size() > 1 && row.count(u'0') == row.size())
        return QStringLiteral("%1%2%3 = %4: eine Reihe aus %5, die letzte steht %6.")
            .arg(m.A, kTimes)
            .arg(digit)
            .arg(product,
                 CountOf(int(row.size()), QStringLiteral("Null"), QStringLiteral("Nullen")),
                 UnderDigit(m, j));
    // Each arg call fills the lowest-numbered markers still open, so the calls have to stay in the
    // order of %1 to %6. The head arithmetic brings its own leading space and adds nothing where
    // no digit carries.
    return QStringLiteral("%1%2%3 = %4, die %5 steht %6.")
               .arg(m.A, kTimes)
               .arg(digit)
               .arg(product, row.right(1), UnderDigit(m, j)) +
           InTheHead(m.A, digit);
}

QString Sum(const SchoolMultiplication& m) {
    QStringList carried;
    // The index is the column a carry goes to, not the one it arises in; zero entries mean no
    // carry and are passed over.
    for (std::size_t c = 0; c < m.carries.size(); ++c)
        if (m.carries[c] > 0)
            carried << QStringLiteral("%1 in die %2").arg(m.carries[c]).arg(ColumnName(int(c)));
    QString said = QStringLiteral("Unter dem Strich werden die Teilprodukte spaltenweise von "
                                  "rechts addiert");
    if (carried.isEmpty())
        said += QStringLiteral(", ohne Übertrag");
    else
        said += QStringLiteral(", die Überträge klein über dem Strich: ") + Enumeration(carried);
    return said + QStringLiteral(". Summe: %1.").arg(m.product);
}

QString Comma(const SchoolMultiplication& m) {
    const int decimals = m.Decimals();
    QString said =
        QStringLiteral("%1 hat %2, %3 hat %4: %5 + %6 = %7.")
            .arg(m.first, DecimalPlaces(m.decimalsFirst), m.second, DecimalPlaces(m.decimalsSecond))
            .arg(m.decimalsFirst)
            .arg(m.decimalsSecond)
            .arg(DecimalPlaces(decimals));
    // The product needs one digit more than it has decimals, so that a digit stands before the
    // comma: "6" with 2 decimals lacks 3 - 1 = 2 zeros and becomes 0,06. Zero or a negative number
    // means it is long enough, and the sentence leaves the filling out.
    const int zeros = decimals + 1 - int(m.product.size());
    Outcome answer;
    answer.value = Written{m.product.toStdString(), decimals, 0};
    QString filled;
    if (zeros == 1)
        filled = QStringLiteral(", vorne wird eine 0 ergänzt");
    else if (zeros > 1)
        filled = QStringLiteral(", vorne werden %1 ergänzt")
                     .arg(CountOf(zeros, QStringLiteral("Null"), QStringLiteral("Nullen")));
    return said + QStringLiteral(" Das Komma kommt %1 von rechts%2: %3 = %4.")
                      .arg(CountOf(decimals, QStringLiteral("Stelle"), QStringLiteral("Stellen")),
                           filled, Task(m), StatedResult(m.result, answer));
}

} // namespace

QStringList SchoolMultiplicationSentences(const SchoolMultiplication& m) {
    QString opening = QStringLiteral("Aufgabe: %1.").arg(Task(m));
    // The estimate is optional. Its rounded factors are used twice, once beside the real ones and
    // once in the rounded task, which is why %2 and %4 appear two times.
    if (m.estimate)
        opening += QStringLiteral(" Überschlag: %1 \u2248 %2 und %3 \u2248 %4, also %2%5%4 = %6.")
                       .arg(m.first, m.estimate->first, m.second, m.estimate->second, kTimes,
                            m.estimate->product);
    if (m.Decimals() > 0)
        opening += QStringLiteral(" Gerechnet wird zuerst ohne Komma: %1.").arg(m.A + kTimes + m.B);
    QStringList said{opening};
    for (int j = 0; j < m.Rows(); ++j)
        said << Row(m, j);
    if (m.Sum()) said << Sum(m);
    // Either way the last entry states the result: with decimals as part of a comma sentence of
    // its own, otherwise appended to the last sentence so far. The opening is already in the list,
    // so back() has an entry even without rows.
    if (m.Decimals() > 0)
        said << Comma(m);
    else
        said.back() += QStringLiteral(" Ergebnis: %1 = %2.").arg(Task(m), m.result);
    return said;
}

Working SchoolMultiplicationWorking(const SchoolMultiplication& m) {
    Working working;
    working.first = m.first;
    working.second = m.second;
    working.result = m.result;
    const int D = m.Decimals();
    working.answer.value = Written{m.product.toStdString(), D, 0};
    const SchoolMultiplicationSteps steps = StepsOf(m);
    const int rows = m.Rows();
    CellWriter write(working.cells);
    // Each digit from the right, at its place in the product: row j ends
    // rows - 1 - j columns left of the product's last digit.
    for (int j = 0; j < rows; ++j) {
        const QString& row = m.rows[j];
        // steps.Row counts rows from 1, j from 0.
        write.Step(steps.Row(j + 1));
        // k runs from the row's last digit leftwards. Subtracting D makes column 0 the ones of the
        // result: with two rows and D = 1, the first row ends in column 2 - 1 - 0 + 0 - 1 = 0 and
        // the second in column -1, the tenths. Where there is no addition, the row's digits are
        // written as the result itself, with row number 0.
        for (int k = 0; k < int(row.size()); ++k)
            write.Add(m.Sum() ? Role::Partial : Role::Result, m.Sum() ? j + 1 : 0,
                      rows - 1 - j + k - D, row[row.size() - 1 - k]);
    }
    WriteProductCells(write, m.product, m.carries, D, m.Sum(), steps.Sum(), steps.Comma());
    working.steps = SchoolMultiplicationSentences(m);
    return working;
}

} // namespace schriftlich
