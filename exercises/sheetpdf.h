#pragma once

#include "exercises/answer.h"
#include "exercises/generate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace schriftlich {

// "Schriftliche Division", "Schriftliche Multiplikation", ...
QString DefaultTitle(Mode mode);
// The title of a sheet of these options: its method's, or that of a mix.
QString DefaultTitle(const ExerciseOptions& options);

// The most tasks a teacher may ask for on one pupils' page; the message of a
// number out of range names this one.
inline constexpr int kMaxPerPage = kMaxTasks;

inline const QString kDefaultInstruction = QStringLiteral("Rechne schriftlich.");

// How the sheet is printed.
struct SheetOptions {
    QString title;   // above the tasks; long titles wrap, a line break starts a new line
    int perPage = 0; // tasks on a pupils' page at most; 0: as many as fit
    // The solution pages in a PDF of their own; otherwise they follow the tasks.
    bool separateSolutions = false;
    // The PDFs' creation date; the same options and date give the same bytes.
    QDateTime created;
    // The line above the tasks; empty: none.
    QString instruction = kDefaultInstruction;
    // "Kontrollsumme: N" on each pupils' page, the sum of its results, and the
    // same sums on the key.
    bool checkSum = false;
};

// The sheet's PDFs: the pupils' (with the solutions after the tasks, unless
// they are separate) and the solutions' (empty unless separate).
struct SheetPdfs {
    QByteArray pupils;
    QByteArray solutions;
};

// The exercise sheet as A4 PDFs. TaskInput pages: the title, a line for name and
// date, and the numbered tasks on 5-mm squared paper, one character to a
// square, each in a cell as big as its written working in the school form, the
// cells in columns with a thin line between them. Solution pages ("Lösungen"):
// first the key, one line per task with its result ("3) 4212 : 39 = 108", a
// period under its bar in the shortest form, "17 : 5 = 3 Rest 2"), then each
// task's worksheet as the window draws it, in colours that survive a black and
// white copy. Each part counts its own pages in the footer, beside "Nr. <seed>".
// Needs a QGuiApplication. Throws ExerciseError for a title too long for the
// page or a number per page out of range, and std::logic_error when a task's
// worksheet does not come out as its kind demands.
SheetPdfs ExerciseSheetPdfs(const ExerciseOptions& options,
                            const std::vector<ExerciseTask>& exercises, const SheetOptions& sheet);

// The sheet in one PDF, tasks and then solutions, with the title given and
// today's date at 00:00 UTC as its creation date.
QByteArray ExerciseSheetPdf(const ExerciseOptions& options,
                            const std::vector<ExerciseTask>& exercises, const QString& title);

// The result of an exercise as the key writes it. Throws std::invalid_argument
// for texts that are not numbers as an exercise writes them.
KeyAnswer AnswerOf(const ExerciseOptions& options, const ExerciseTask& exercise);

} // namespace schriftlich
