#pragma once

#include "app/band.h"
#include "practice/answergrid.h"
#include "practice/diagnosis.h"
#include "redraw/redraw.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QWidget;

namespace schriftlich {

class TFalgebra;

// "Üben": the pupil does the written computation on the worksheet. F6 or the
// worksheet's context menu starts it for the task in the fields: the sheet
// shows the task, and an empty box wherever a digit of the working belongs
// ("Hilfen"), or rows of free squares across the sheet ("ohne Hilfen"). While
// it runs the worksheet holds the keyboard: a digit fills the current box and
// moves on in the order one writes; a click moves to the box clicked;
// Backspace and Delete clear, the arrow keys move to the neighbouring box, Tab
// and Shift+Tab along the writing order; "," sets the result's comma, R writes
// "Rest", P marks the digit as under the period bar. Enter ("Prüfen") marks
// the boxes right or wrong and says in the band the one thing that went wrong;
// Enter again (or F7) gives a hint to the place, once more the worked sheet;
// F7 shows the worked sheet and back; Escape or F6 leave, after asking when
// there is work on the sheet, as does a click into another control. A
// division is practised in the school layout (the short one when chosen). Any
// other input (an edited field, another mode, the step mode) ends it in the
// redraw that input causes.
class PracticeMode : public QObject {
    Q_OBJECT
public:
    explicit PracticeMode(TFalgebra* form);

    bool Running() const { return running_; }
    void Start();
    void Leave();
    // Puts `task` into the window (method, fields, division layout or
    // subtraction method) and starts practising it: the next task of a series.
    // Work on the sheet goes without asking: the caller asks first (MayLeave).
    void StartOn(const TaskInput& task);
    // A line the band shows before its words while a series runs ("3 von 4
    // richtig"); empty: none.
    void SetSeriesLine(const QString& line);

    // The pupil's keys, as the worksheet receives them.
    void Type(QChar digit);
    void Erase();
    void MoveTo(int cell);
    void Move(AnswerGrid::Direction direction);
    void Check();
    void ToggleSolution();
    // "," sets the result's comma where the pupil writes (or takes it away);
    // R writes "Rest" (or takes it away); P marks the current digit of the
    // result as under the period bar (or not).
    void Comma();
    void Rest();
    void Period();
    // The box at `point` on the worksheet as shown (in the worksheet's
    // pixels, zoom included) becomes the current one.
    void ClickAt(QPointF point);

    // "Hilfen" or "ohne Hilfen"; a change restarts a running practice (asking
    // first when there is work on the sheet). Remembered.
    Help GetHelp() const { return help_; }
    void SetHelp(Help help);
    QAction* HelpAction(Help help) const;

    // Asks whether the work on the sheet may go, where there is any; true
    // when the mode does not run or nothing was written.
    bool MayLeave();
    // What asks the pupil, with the question; true for yes. A dialog unless
    // set otherwise.
    using Confirm = std::function<bool(const QString& question)>;
    void SetConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    // For a redraw of `task`: the practice sheet as it stands, with its band,
    // at `scale`; nothing when the mode does not run. Ends the mode, without a
    // picture, when the input is no longer the one it was started for.
    std::optional<QImage> ImageFor(const TaskInput& task, qreal scale);

    // What the band says: how to work, the one finding of the last check (or
    // the hint after it, or the praise), or the worked sheet's line; why there
    // is nothing to practise after F6 on a blank sheet.
    QString Caption() const;
    // What a screen reader says: the current box, what it holds, its mark,
    // and the last words of the band; empty while the mode says nothing.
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
    // F6 with nothing to practise: says why on the sheet until the next input.
    void NothingToPractise(const QString& why);
    bool HasWork() const;
    // The finding of a partial product written whole, one square off.
    QString OneSquareOff(int row) const;
    // The next words after a check: the hint to the place, then the solution.
    void Advance();
    QString HintText() const;
    void Present();
    void Changed();
    // The sheet laid out on a sheet of `size`, the digits kept; false when
    // that gives other boxes.
    bool Resize(QSize size);

    TFalgebra* form_;
    QObject* box_; // the paint box whose keys are filtered, as in the step mode
    QAction* action_;
    QAction* solution_;
    QActionGroup* helpChoice_;
    Help help_ = Help::Boxes;
    Confirm confirm_;
    bool asking_ = false;
    bool running_ = false;
    bool showSolution_ = false;
    TaskInput input_;    // the task in the window when the mode was started
    TaskInput practice_; // the worksheet practised: a division in a school layout
    std::optional<TaskNumbers> numbers_;
    std::optional<AnswerGrid> sheet_;
    QString line_; // "408 : 4 = 102"
    GridState state_;
    std::optional<Verdict> verdict_;
    QString checked_; // the band's words after the last check
    enum class Said { Nothing, Finding, Hint };
    Said said_ = Said::Nothing; // how far the words after the last check went
    bool hintFollows_ = false;  // the last check found something to look at again
    int hintBox_ = -1;          // the box the hint points to
    int praised_ = 0;           // praise given so far, so that it varies
    int lastResult_ = -1;       // the box of the result's line written last
    QString notice_;            // why there is nothing to practise
    TaskInput noticeFor_;
    QString typedWords_; // "1 geschrieben in …" after a digit, for the screen reader
    QString seriesLine_;
    QPointer<QWidget> focusBefore_;
    BandPlace band_;
};

} // namespace schriftlich
