/*
 * Condenses log entries into one summary per pupil, and writes entries out as CSV text. Both
 * functions work on a list already in memory and leave it unchanged. Summarise relies on the
 * entries standing in the order they were checked, because it compares each answer with the same
 * pupil's previous one.
 */
#include "progress/summary.h"

#include <algorithm>
#include <map>

namespace schriftlich {

namespace {

// The apostrophe is added before the quoting, so it ends up inside the quotes: =1,2 becomes
// "'=1,2". Inner quotes are doubled before the outer ones are put on, otherwise those would be
// doubled too.
QString CsvField(QString text) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text[0])) text.prepend(u'\'');
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
        text.contains(u'\r')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + text + u'"';
    }
    return text;
}

} // namespace

std::vector<PupilSummary> Summarise(const std::vector<LogEntry>& entries) {
    struct Tally {
        PupilSummary summary;
        QString lastTask; // method and task of the pupil's previous answer
        std::vector<MistakeCount> mistakes;
    };
    std::map<QString, Tally> pupils;
    for (const LogEntry& entry : entries) {
        Tally& tally = pupils[entry.pupil];
        tally.summary.pupil = entry.pupil;
        const QString task = entry.method + u'\n' + entry.task;
        // Checks of 408 : 4, 408 : 4, 84 : 4 and 408 : 4 give three tasks and four answers.
        // Answers of other pupils in between do not break a run, since the previous task is kept
        // per pupil.
        if (tally.summary.answers == 0 || task != tally.lastTask) ++tally.summary.tasks;
        tally.lastTask = task;
        ++tally.summary.answers;
        if (entry.correct) ++tally.summary.right;
        // A wrong answer without a named mistake still counts as an answer, but adds to no
        // mistake.
        if (entry.correct || entry.mistake.isEmpty()) continue;
        auto found =
            std::find_if(tally.mistakes.begin(), tally.mistakes.end(),
                         [&](const MistakeCount& m) { return m.mistake == entry.mistake; });
        if (found == tally.mistakes.end())
            tally.mistakes.push_back({entry.mistake, 1});
        else
            ++found->times;
    }
    std::vector<PupilSummary> summaries;
    for (auto& [name, tally] : pupils) {
        // The list is in the order of first finding, and the stable sort keeps that order among
        // equal counts.
        std::stable_sort(
            tally.mistakes.begin(), tally.mistakes.end(),
            [](const MistakeCount& a, const MistakeCount& b) { return a.times > b.times; });
        for (const MistakeCount& mistake : tally.mistakes)
            if (mistake.times >= kRecurring) tally.summary.recurring.push_back(mistake);
        summaries.push_back(std::move(tally.summary));
    }
    // As a class list is sorted ("Ärger" before "Zorn"), the answers without a
    // name last.
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const PupilSummary& a, const PupilSummary& b) {
                         // When just one name is empty, the other goes first. Two names the locale
                         // holds equal keep the map's order.
                         if (a.pupil.isEmpty() != b.pupil.isEmpty()) return b.pupil.isEmpty();
                         return QString::localeAwareCompare(a.pupil, b.pupil) < 0;
                     });
    return summaries;
}

// The header passes through the same quoting as the rows. The byte order mark is put before the
// finished bytes, so it never becomes part of a field that CsvField examines.
QByteArray LogCsv(const std::vector<LogEntry>& entries, const QStringList& header) {
    QString text;
    const auto row = [&](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << CsvField(field);
        text += quoted.join(u',') + QStringLiteral("\r\n");
    };
    row(header);
    for (const LogEntry& e : entries)
        row({e.time.toUTC().toString(Qt::ISODate), e.pupil, e.method, e.layout, e.task, e.answer,
             e.correct ? QStringLiteral("1") : QStringLiteral("0"), e.mistake});
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace schriftlich
