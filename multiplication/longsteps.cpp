/*
 * Puts a worked long multiplication into sentences, one text per step in the order of
 * LongMultiplicationSteps. LongMultiplicationSentences sets up a Speaker over the finished digits
 * and carries and asks it for each text in turn. The Speaker retells the digit steps from the
 * stored carries and takes rows, sums and product as they stand, so those must be filled in
 * before. It doesn't read m.working, since these sentences are part of building it.
 */
#include "multiplication/long.h"

#include "numbers/integertext.h"

#include <QCoreApplication>
#include <array>

namespace schriftlich {

namespace {

// The marked texts repeat this name as a literal, because Qt's lupdate reads only literals; the
// two must agree or the lookup finds no translation.
constexpr const char* kContext = "LongMultiplication";

// The columns by their place value, as a classroom names them; past them, by
// their count from the right.
QString ColumnName(const Words& words, int place) {
    // Place 0 is the ones, so the last entry is place 17, and place 18 becomes "column 19 from the
    // right". The names are only marked for translation here and looked up at the return.
    static constexpr std::array<const char*, 18> names = {
        QT_TRANSLATE_NOOP("LongMultiplication", "ones"),
        QT_TRANSLATE_NOOP("LongMultiplication", "tens"),
        QT_TRANSLATE_NOOP("LongMultiplication", "hundreds"),
        QT_TRANSLATE_NOOP("LongMultiplication", "thousands"),
        QT_TRANSLATE_NOOP("LongMultiplication", "ten thousands"),
        QT_TRANSLATE_NOOP("LongMultiplication", "hundred thousands"),
        QT_TRANSLATE_NOOP("LongMultiplication", "millions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "ten millions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "hundred millions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "billions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "ten billions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "hundred billions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "trillions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "ten trillions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "hundred trillions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "quadrillions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "ten quadrillions"),
        QT_TRANSLATE_NOOP("LongMultiplication", "hundred quadrillions"),
    };
    if (place >= 0 && place < int(names.size()))
        return words.Tr(kContext, names[std::size_t(place)]);
    return words.Tr(kContext, QT_TRANSLATE_NOOP("LongMultiplication", "column %n from the right"),
                    place + 1);
}

// Everything the sentences of one multiplication share.
struct Speaker {
    // Held by reference, so a Speaker must not outlive the multiplication and the words it was
    // made from.
    const LongMultiplication& m;
    const Words& words;
    QString times; // " × "

    // A count n goes with texts that contain %n; -1 is Qt's value for a text without one.
    QString T(const char* source, int n = -1) const { return words.Tr(kContext, source, n); }
    QString Number(const QString& digits, int decimals) const {
        return LongNumber(words.Of(), digits, decimals);
    }
    QString Task() const {
        return Number(m.first.digits, m.first.decimals) + times +
               Number(m.second.digits, m.second.decimals);
    }
    QString Result() const { return Number(m.product, m.Decimals()); }
    // The task equal to its product, with the product's shortest form where its
    // decimals end in zeros: "0.5 × 0.2 = 0.10, which is 0.1".
    QString Answer() const {
        // Cuts a copy, dropping one decimal with each zero and stopping when no decimals remain,
        // so zeros of the whole part stay: 2.5 × 20 has the digits 500 and ends as 50, not 5.
        QString digits = m.product;
        int decimals = m.Decimals();
        while (decimals > 0 && digits.endsWith(u'0')) {
            digits.chop(1);
            --decimals;
        }
        if (digits.isEmpty()) digits = QStringLiteral("0");
        QString said = Task() + QStringLiteral(" = ") + Result();
        if (decimals != m.Decimals())
            said += T(QT_TRANSLATE_NOOP("LongMultiplication", ", which is %1"))
                        .arg(Number(digits, decimals));
        return said;
    }
    LongCarries Carries() const { return LongCarriesOf(words.CountryOf()); }

    QString Opening() const {
        QString said =
            T(QT_TRANSLATE_NOOP("LongMultiplication",
                                "Multiply %1. Write the numbers lined up on the right, one digit "
                                "in each column, and multiply the top number by one digit of the "
                                "bottom number at a time, starting with the ones digit."))
                .arg(Task());
        // Shows the factors as the bare digits the rows are worked from: 1.5 × 2.5 is multiplied
        // as 15 × 25.
        if (m.Decimals() > 0)
            said += u' ' + T(QT_TRANSLATE_NOOP("LongMultiplication",
                                               "The numbers line up on the right, not on the "
                                               "decimal point: multiply as if there were no "
                                               "decimal points, %1."))
                               .arg(m.first.digits + times + m.second.digits);
        said += u' ' + (Carries() == LongCarries::AboveTopFactor
                            ? T(QT_TRANSLATE_NOOP("LongMultiplication",
                                                  "Carries are written small above the top "
                                                  "number, each row's above the last row's."))
                            : T(QT_TRANSLATE_NOOP("LongMultiplication",
                                                  "Carries are written small under the row, in "
                                                  "the column they are added to.")));
        return said;
    }

    // "8 × 3 = 24: write 4, carry 2; 5 × 3 + 2 = 17: ..."; empty where nothing
    // is carried.
    QString InTheHead(const LongMultiplication::Row& row) const {
        const QString& A = m.first.digits;
        QStringList said;
        // Stays false when nothing is passed on to a further digit, as in 12 × 3 or 8 × 7; the
        // product said in Row is then enough, and the collected steps are dropped.
        bool carried = false;
        // The two texts of a digit's step, looked up once for the whole row.
        const QString writeCarry =
            T(QT_TRANSLATE_NOOP("LongMultiplication", ": write %1, carry %2"));
        const QString write = T(QT_TRANSLATE_NOOP("LongMultiplication", ": write %1"));
        const QString digit = QString::number(row.digit);
        for (int k = 0; k < int(A.size()); ++k) {
            const int a = A[A.size() - 1 - k].digitValue();
            const int carry = row.carries[std::size_t(k)];
            const int value = a * row.digit + carry;
            QString step = QString::number(a) + times + digit;
            if (carry > 0) step += QStringLiteral(" + ") + QString::number(carry);
            step += QStringLiteral(" = ") + QString::number(value);
            // The leftmost digit has no further digit to carry to, so its whole value is written:
            // 58 × 3 ends with "5 × 3 + 2 = 17: write 17".
            if (k + 1 < int(A.size()) && value >= 10) {
                step += writeCarry.arg(value % 10).arg(value / 10);
                carried = true;
            } else {
                step += write.arg(k + 1 < int(A.size()) ? value % 10 : value);
            }
            said << step;
        }
        return carried ? said.join(QStringLiteral("; ")) + u'.' : QString();
    }

    // Rows are counted from 0 here, as in m.rows, while the steps count them from 1. The text
    // follows the order of work: 0 digits passed over, crossing out, the product with its
    // placeholder zeros, then the digit steps. For 1458 × 403 the second row starts with "The tens
    // digit is 0: 1458 × 0 = 0, so it gets no row."
    QString Row(int j) const {
        const LongMultiplication::Row& row = m.rows[std::size_t(j)];
        const QString& A = m.first.digits;
        QStringList said;
        for (const int place : row.skipped)
            said << T(QT_TRANSLATE_NOOP("LongMultiplication",
                                        "The %1 digit is 0: %2 = 0, so it gets no row."))
                        .arg(ColumnName(words, place), A + times + QStringLiteral("0"));
        // Carries under a row stay with that row. Those above the top factor share its columns
        // from row to row, so the last row's are struck, which is said only if that row had a
        // carry above 0.
        if (j > 0 && Carries() == LongCarries::AboveTopFactor) {
            bool before = false;
            for (const int carry : m.rows[std::size_t(j - 1)].carries)
                before = before || carry > 0;
            if (before)
                said << T(
                    QT_TRANSLATE_NOOP("LongMultiplication", "Cross out the last row's carries."));
        }
        // The digit with its place value, so that both sides of the equation agree: 4 in place 2
        // gives 1458 × 400 = 583200, though the pupil multiplies by 4.
        const QString multiplier = QString::number(row.digit) + QString(row.place, u'0');
        const QString product = A + times + multiplier + QStringLiteral(" = ") + row.Value();
        // The wording depends on the number of placeholder zeros, which equals the place. From 3
        // on, the last of them is named by its column, place - 1: for place 3, "the ones through
        // hundreds places".
        if (row.place == 0)
            said << product + u'.';
        else if (row.place == 1)
            said << T(QT_TRANSLATE_NOOP("LongMultiplication",
                                        "%1: write a placeholder 0 in the ones place first, "
                                        "then multiply by %2."))
                        .arg(product)
                        .arg(row.digit);
        else if (row.place == 2)
            said << T(QT_TRANSLATE_NOOP("LongMultiplication",
                                        "%1: write placeholder zeros in the ones and tens "
                                        "places first, then multiply by %2."))
                        .arg(product)
                        .arg(row.digit);
        else
            said << T(QT_TRANSLATE_NOOP("LongMultiplication",
                                        "%1: write %2 placeholder zeros first, in the ones "
                                        "through %3 places, then multiply by %4."))
                        .arg(product)
                        .arg(row.place)
                        .arg(ColumnName(words, row.place - 1))
                        .arg(row.digit);
        if (const QString head = InTheHead(row); !head.isEmpty()) said << head;
        return said.join(u' ');
    }

    // Retells the column addition from the stored totals and carries. For 1458 × 1403 the rows are
    // 4374, 583200 and 1458000, and the thousands read "4 + 3 + 8 = 15, write 5, carry 1".
    QString Sum() const {
        QStringList rows;
        for (const LongMultiplication::Row& row : m.rows)
            rows << row.Value();
        QStringList columns;
        for (int c = 0; c < int(m.product.size()); ++c) {
            QStringList terms;
            for (const LongMultiplication::Row& row : m.rows)
                if (c < row.digits.size()) terms << row.digits.mid(row.digits.size() - 1 - c, 1);
            const int carry = m.carries[std::size_t(c)];
            if (carry > 0) terms << QString::number(carry);
            const int total = m.sums[std::size_t(c)];
            QString column = ColumnName(words, c) + QStringLiteral(": ");
            // A lone term needs no equals sign. It can also be a last carry in a column of its
            // own, as in 95 × 11 = 1045, where the thousands hold just the 1.
            if (terms.size() == 1)
                column += terms[0];
            else
                column += terms.join(QStringLiteral(" + ")) + QStringLiteral(" = %1").arg(total);
            if (c + 1 < int(m.product.size()) && total >= 10)
                column += T(QT_TRANSLATE_NOOP("LongMultiplication", ", write %1, carry %2"))
                              .arg(total % 10)
                              .arg(total / 10);
            // The columns are joined into one sentence, so just the first gets a capital.
            if (columns.isEmpty()) column[0] = column[0].toUpper();
            columns << column;
        }
        return T(QT_TRANSLATE_NOOP("LongMultiplication",
                                   "Add the rows column by column from the right: %1 = %2."))
                   .arg(rows.join(QStringLiteral(" + ")), m.product) +
               u' ' + columns.join(QStringLiteral("; ")) + u'.';
    }

    QString Point() const {
        const int decimals = m.Decimals();
        // Singular and plural are separate texts, because without a translation Qt only puts the
        // number in for %n and leaves the English word as it is.
        const QString places =
            decimals == 1
                ? T(QT_TRANSLATE_NOOP("LongMultiplication", "%n decimal place"), 1)
                : T(QT_TRANSLATE_NOOP("LongMultiplication", "%n decimal places"), decimals);
        const QString first =
            m.first.decimals == 1
                ? T(QT_TRANSLATE_NOOP("LongMultiplication", "%n decimal place"), 1)
                : T(QT_TRANSLATE_NOOP("LongMultiplication", "%n decimal places"), m.first.decimals);
        // The first arg fills %1 to %3 in one pass; each later one fills the lowest marker left,
        // so their order has to match the text: "1.5 has 1 decimal place and 2.5 has 1: 1 + 1 =
        // 2".
        QString said = T(QT_TRANSLATE_NOOP("LongMultiplication",
                                           "%1 has %2 and %3 has %4: %5 + %6 = %7, so the "
                                           "product has %8."))
                           .arg(Number(m.first.digits, m.first.decimals), first,
                                Number(m.second.digits, m.second.decimals))
                           .arg(m.second.decimals)
                           .arg(m.first.decimals)
                           .arg(m.second.decimals)
                           .arg(decimals)
                           .arg(places);
        const int length = int(m.product.size());
        // The zeros needed so that one digit stands before the point, the same padding LongNumber
        // does. With 2 decimals, 1.5 × 2.5 has the digits 375 and needs none, 0.5 × 0.2 has 10 and
        // needs one, 0.1 × 0.3 has 3 and needs two.
        const int zeros = decimals + 1 - length;
        const QString digitsWord =
            length == 1 ? T(QT_TRANSLATE_NOOP("LongMultiplication", "%n digit"), 1)
                        : T(QT_TRANSLATE_NOOP("LongMultiplication", "%n digits"), length);
        QString point;
        if (zeros <= 0)
            point = (decimals == 1
                         ? T(QT_TRANSLATE_NOOP("LongMultiplication",
                                               "Count %n place from the right of %1 and write "
                                               "the decimal point there: %2."),
                             1)
                         : T(QT_TRANSLATE_NOOP("LongMultiplication",
                                               "Count %n places from the right of %1 and write "
                                               "the decimal point there: %2."),
                             decimals))
                        .arg(m.product, Answer());
        else if (zeros == 1)
            point = T(QT_TRANSLATE_NOOP("LongMultiplication",
                                        "%1 has only %2, so write a 0 in front of the decimal "
                                        "point: %3."))
                        .arg(m.product, digitsWord, Answer());
        else
            point = T(QT_TRANSLATE_NOOP("LongMultiplication",
                                        "%1 has only %2, so write %n zeros in front of it, the "
                                        "first of them before the decimal point: %3."),
                      zeros)
                        .arg(m.product, digitsWord, Answer());
        return said + u' ' + point;
    }
};

} // namespace

// The text of step s stands at index s - 1, so the order and the conditions here have to match
// LongMultiplicationSteps.
QStringList LongMultiplicationSentences(const LongMultiplication& m, const Words& words) {
    const Speaker speaker{m, words, u' ' + words.Of().times + u' '};
    QStringList said{speaker.Opening()};
    for (int j = 0; j < m.Rows(); ++j)
        said << speaker.Row(j);
    if (m.Sum()) said << speaker.Sum();
    // With decimals, Point gives the answer itself. Without them, "So ..." is added to the last
    // text instead of becoming an entry of its own, which would have no step to go with.
    if (m.Decimals() > 0)
        said << speaker.Point();
    else
        said.back() +=
            u' ' +
            speaker.T(QT_TRANSLATE_NOOP("LongMultiplication", "So %1.")).arg(speaker.Answer());
    return said;
}

} // namespace schriftlich
