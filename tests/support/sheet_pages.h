#pragma once

// An exercise sheet's PDF read back as a teacher's printer and viewer see it,
// through poppler: its pages and their text (pdfinfo, pdftotext), the key's
// lines with the words' boxes, and the straight rules drawn on a page
// (pdftocairo's SVG), in points from the page's top-left corner.

#include "support/pdf_words.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace sheet_pages {

inline QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString Info(const QString& pdf) {
    return Run(QStringLiteral("pdfinfo"), {pdf});
}

inline int Pages(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(Info(pdf)).captured(1).toInt();
}

// Page `page` (from 1) as pdftotext reads it, its columns kept apart.
inline QString PageText(const QString& pdf, int page) {
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A line of the key: "3) 4212 : 39 = 108".
struct KeyLine {
    int number = 0;
    QString first, sign, second, result; // result "108", "13,3", "3 Rest 2"
};

// The key's lines on a page, in the order read.
inline std::vector<KeyLine> KeyLines(const QString& pageText) {
    static const QRegularExpression line(
        QStringLiteral("(?:^|\\s)(\\d+)\\)\\s+([0-9,]+)\\s+([:·+−])\\s+([0-9,]+)\\s+=\\s+"
                       "([0-9,]+(?:\\s+Rest\\s+[0-9]+)?)(?=\\s|$)"));
    std::vector<KeyLine> lines;
    for (auto it = line.globalMatch(pageText); it.hasNext();) {
        const auto match = it.next();
        lines.push_back({match.captured(1).toInt(), match.captured(2), match.captured(3),
                         match.captured(4),
                         match.captured(5).replace(QRegularExpression(QStringLiteral("\\s+")),
                                                   QStringLiteral(" "))});
    }
    return lines;
}

// The tasks of a pupils' page by their numbers, as a pupil reads each: the
// squares of the row right below its number, from the number's left to the
// next number beside it ("4212:39=", "62,2·2,5=").
inline std::map<int, QString> NumberedTasks(const QString& pdf, int page) {
    constexpr double kSquarePoints = 5 * 72 / 25.4;
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\)$"));
    const std::vector<PdfWord> words = PdfWords(pdf, page);
    const auto centre = [](const PdfWord& w) { return (w.yMin + w.yMax) / 2; };
    std::map<int, QString> tasks;
    for (const PdfWord& label : words) {
        const auto match = number.match(label.text);
        if (!match.hasMatch()) continue;
        double right = 1e9;
        for (const PdfWord& other : words)
            if (number.match(other.text).hasMatch() &&
                std::abs(centre(other) - centre(label)) < kSquarePoints / 2 &&
                other.xMin > label.xMin)
                right = std::min(right, other.xMin);
        std::vector<const PdfWord*> row;
        for (const PdfWord& word : words) {
            const double below = centre(word) - centre(label);
            if (below > kSquarePoints / 2 && below < 1.5 * kSquarePoints &&
                word.xMin >= label.xMin - 1 && word.xMin < right)
                row.push_back(&word);
        }
        std::sort(row.begin(), row.end(),
                  [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
        QString task;
        for (const PdfWord* word : row)
            task += word->text;
        tasks[match.captured(1).toInt()] = task;
    }
    return tasks;
}

// A straight horizontal rule, in points.
struct Rule {
    double x1 = 0, x2 = 0, y = 0;
};

// The horizontal rules stroked on page `page`, as pdftocairo draws them.
inline std::vector<Rule> HorizontalRules(const QString& pdf, int page) {
    const QString svg =
        Run(QStringLiteral("pdftocairo"),
            {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression segment(
        QStringLiteral("^M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+) ?$"));
    static const QRegularExpression matrix(QStringLiteral(
        "matrix\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)"));
    std::vector<Rule> rules;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path") continue;
        const auto attributes = xml.attributes();
        if (!attributes.value(QStringLiteral("style")).contains(u"stroke-width")) continue;
        const auto d = segment.match(attributes.value(QStringLiteral("d")).toString());
        if (!d.hasMatch()) continue;
        double a = 1, b = 0, c = 0, dd = 1, e = 0, f = 0;
        if (const auto m = matrix.match(attributes.value(QStringLiteral("transform")).toString());
            m.hasMatch()) {
            a = m.captured(1).toDouble();
            b = m.captured(2).toDouble();
            c = m.captured(3).toDouble();
            dd = m.captured(4).toDouble();
            e = m.captured(5).toDouble();
            f = m.captured(6).toDouble();
        }
        const double fromX = d.captured(1).toDouble(), fromY = d.captured(2).toDouble();
        const double toX = d.captured(3).toDouble(), toY = d.captured(4).toDouble();
        const double startX = a * fromX + c * fromY + e, startY = b * fromX + dd * fromY + f;
        const double endX = a * toX + c * toY + e, endY = b * toX + dd * toY + f;
        if (std::abs(startY - endY) > 0.01) continue;
        rules.push_back({std::min(startX, endX), std::max(startX, endX), startY});
    }
    return rules;
}

// How many of the last digits of `word` a rule spans just above it: the period
// under its bar; `advance` is the width of a digit. 0 without such a rule; -1
// when a rule above it does not end with the word.
inline int DigitsUnderBar(const PdfWord& word, double advance, const std::vector<Rule>& rules) {
    for (const Rule& rule : rules) {
        if (rule.y > word.yMin + (word.yMax - word.yMin) / 2 || rule.y < word.yMin - 3) continue;
        if (rule.x2 < word.xMin || rule.x1 > word.xMax) continue;
        if (std::abs(rule.x2 - word.xMax) > advance / 4) return -1;
        return static_cast<int>(std::lround((rule.x2 - rule.x1) / advance));
    }
    return 0;
}

} // namespace sheet_pages
