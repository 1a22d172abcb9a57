#pragma once

#include "app/exercisesheetdialog.h"
#include "practice/diagnosis.h"
#include "progress/log.h"
#include "progress/series.h"

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTableWidget;
class QWidget;

namespace schriftlich {

class TFalgebra;

// The practice of a class around the practice mode: the menu "Üben" with
// "Neue Aufgabe" (Ctrl+N: the next task of the series, of the same method and
// kind), "Aufgabenreihe …" (the tasks drawn from an exercise sheet's choices,
// or a printed sheet's tasks by its number), "Name …" (the pupil's name, kept
// for the next start) and "Übungsprotokoll …". Every checked answer goes to
// the practice log; a log that cannot be written is reported once, and the
// practice goes on without it.
class PracticeSeries : public QObject {
    Q_OBJECT
public:
    PracticeSeries(TFalgebra* form, QWidget* window);
    ~PracticeSeries() override;

    QMenu* Menu() const { return menu_; }

    // Where the log is kept; DefaultLogPath() unless set (tests).
    void SetLogPath(const QString& path);
    // Shows a failure; the default opens a warning box that does not block.
    using Reporter = std::function<void(const QString& caption, const QString& text)>;
    void SetReporter(Reporter reporter) { report_ = std::move(reporter); }

    QString Pupil() const;
    void SetPupil(const QString& name);

    // Starts a series: fresh tasks from `options`, or with `fromSheet` the
    // tasks of the sheet numbered `options.seed`; then its first task. Throws
    // ExerciseError for choices no sheet allows.
    void Choose(const ExerciseOptions& options, bool fromSheet);
    // Starts `series`, made already, with its first task.
    void Choose(std::unique_ptr<Series> series);
    // The next task of the series; without one chosen, tasks like the exercise
    // sheet's defaults of the window's method, following it when it changes.
    void NewTask();
    const Series* CurrentSeries() const { return series_.get(); }

    // Opens the log's view.
    void ShowLog();

private:
    void Checked(const TaskInput& task, const Verdict& verdict);
    void Keep(const LogEntry& entry);
    void ShowLine();
    void Report(const QString& text);

    TFalgebra* form_;
    QWidget* window_;
    QMenu* menu_;
    QAction* newTask_;
    QAction* choose_;
    QAction* name_;
    QAction* showLog_;
    QString logPath_;
    std::unique_ptr<PracticeLog> log_;
    bool logFailed_ = false; // reported; no further tries this run
    Reporter report_;
    std::unique_ptr<Series> series_;
    bool chosen_ = false; // in "Aufgabenreihe …", not made up for the method on show
    std::optional<TaskInput> seriesTask_; // the task the series set last
};

// "Aufgabenreihe …": the choices of an exercise sheet without its paper; a
// sheet's number gives that sheet's tasks.
class SeriesDialog : public ExerciseSheetDialog {
    Q_OBJECT
public:
    SeriesDialog(Mode mode, QWidget* parent = nullptr);
    // Makes the series of the choices and closes; a refusal is reported, the
    // dialog stays.
    void accept() override;
    // The series made on accepting; nothing before.
    std::unique_ptr<Series> TakeSeries() { return std::move(series_); }

private:
    std::unique_ptr<Series> series_;
};

// "Übungsprotokoll": per pupil the tasks, the share of right answers and the
// mistakes that recur; the whole log saved as CSV.
class PracticeLogDialog : public QDialog {
    Q_OBJECT
public:
    PracticeLogDialog(std::vector<LogEntry> entries, QWidget* parent = nullptr);

    // Where to save the CSV: the path, or empty when the user cancels.
    using PathChooser = std::function<QString(QWidget* parent)>;
    void SetPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }
    using Reporter = std::function<void(const QString& caption, const QString& text)>;
    void SetReporter(Reporter reporter) { report_ = std::move(reporter); }

    QTableWidget* Table() const { return table_; }
    // Asks for a path and writes the CSV there, whole or not at all; false
    // when nothing was written.
    bool Export();

private:
    std::vector<LogEntry> entries_;
    QTableWidget* table_;
    PathChooser choosePath_;
    Reporter report_;
};

// Where the pupil's name is kept (with kSettingsScope).
inline const QString kPupilKey = QStringLiteral("practice/pupil");

} // namespace schriftlich
