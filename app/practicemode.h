#pragma once

#include "app/band.h"
#include "practice/answergrid.h"
#include "practice/diagnosis.h"
#include "redraw/redraw.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QAction;
class QWidget;

namespace schriftlich {

class TFalgebra;

// "Üben": the pupil does the written computation on the worksheet. F6 or the
// worksheet's context menu starts it for the task in the fields: the sheet
// shows the task, and an empty box wherever a digit of the working belongs.
// While it runs the worksheet holds the keyboard: a digit fills the current box
// and moves on in the order one writes; Backspace and Delete clear, the arrow
// keys move to the neighbouring box, Tab and Shift+Tab along the writing order;
// Enter ("Prüfen") marks every filled box right or wrong and says in the band
// what went wrong, one sentence per mistake found and the step where it began
// as a hint; F7 shows the worked sheet and back; Escape or F6 leave. A division
// is practised in the school layout (the short one when chosen). Any other
// input (an edited field, another mode, the step mode) ends it in the redraw
// that input causes.
class PracticeMode : public QObject {
    Q_OBJECT
public:
    explicit PracticeMode(TFalgebra* form);

    bool Running() const { return running_; }
    void Start();
    void Leave();
    // Puts `task` into the window (method, fields, division layout or
    // subtraction method) and starts practising it: the next task of a series.
    void StartOn(const TaskInput& task);
    // A line the band shows before its words while a series runs ("3 von 4
    // richtig"); empty: none.
    void SetSeriesLine(const QString& line);

    // The pupil's keys, as the worksheet receives them.
    void Type(QChar digit);
    void Erase();
    // The "," key: the result's comma right of the current box (whole rows only).
    void SetComma();
    void MoveTo(int cell);
    void Move(AnswerGrid::Direction direction);
    void Check();
    void ToggleSolution();

    // For a redraw of `task`: the practice sheet as it stands, with its band,
    // at `scale`; nothing when the mode does not run. Ends the mode, without a
    // picture, when the input is no longer the one it was started for.
    std::optional<QImage> ImageFor(const TaskInput& task, qreal scale);

    // What the band says: how to work, the verdict of the last check, or the
    // worked sheet's line.
    QString Caption() const;
    // What a screen reader says: the current box, what it holds, and the last
    // verdict.
    QString Spoken() const;

    const AnswerGrid* Sheet() const { return sheet_ ? &*sheet_ : nullptr; }
    const GridState& State() const { return state_; }
    // The verdict of the last check; none before one or after a change.
    const std::optional<Verdict>& LastVerdict() const { return verdict_; }
    // Where the band went in the last picture shown, and the current box as
    // drawn there (in sheet pixels).
    const BandPlace& LastBand() const { return band_; }
    QRect CursorShown() const;
    QAction* Action() const { return action_; }
    QAction* SolutionAction() const { return solution_; }

signals:
    // After each check of a begun answer: the task practised and the verdict,
    // which holds the pupil's answer as the check read it.
    void checked(const TaskInput& task, const Verdict& verdict);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();
    void Present();
    void Changed();
    // The sheet laid out on a sheet of `size`, the digits kept; false when
    // that gives other boxes.
    bool Resize(QSize size);

    TFalgebra* form_;
    QObject* box_; // the paint box whose keys are filtered, as in the step mode
    QAction* action_;
    QAction* solution_;
    bool running_ = false;
    bool showSolution_ = false;
    TaskInput input_;    // the task in the window when the mode was started
    TaskInput practice_; // the worksheet practised: a division in a school layout
    std::optional<TaskNumbers> numbers_;
    std::optional<AnswerGrid> sheet_;
    QStringList sentences_; // of the worked sheet's steps
    QString line_;          // "408 : 4 = 102"
    GridState state_;
    std::optional<Verdict> verdict_;
    QString checked_;    // the band's words after the last check
    QString typedWords_; // "1 geschrieben in …" after a digit, for the screen reader
    QString seriesLine_;
    QPointer<QWidget> focusBefore_;
    BandPlace band_;
};

} // namespace schriftlich
