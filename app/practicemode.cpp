/*
 * Lets a pupil work a calculation on the worksheet: digits go into boxes, a check judges them, and
 * a hint and the worked sheet can follow. Start lays out the sheet and an empty state_; keys and
 * clicks arrive through eventFilter and change that state, and Present asks the form to refresh.
 * ImageFor paints from the same state and ends the practice when the form's task no longer
 * matches. Edits of the written work pass through Changed, which voids the last check. sheet_ and
 * numbers_ are filled by Start, so code that reads them relies on running_.
 */
#include "app/practicemode.h"

#include "app/band.h"
#include "app/controls.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"
#include "output/export.h"
#include "practice/mistake.h"
#include "redraw/methods.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <array>
#include <exception>

namespace schriftlich {

namespace {

// Caption falls back to this text whenever checked_ is empty, so it also returns after an edit has
// voided the words of a check.
const QString kHowTo = QStringLiteral("Üben: Schreib die Ziffern in die Kästchen. Komma: „,“, "
                                      "Rest: R, Periode: P. Enter prüft, Esc beendet.");
const QString kAnswerFirst = QStringLiteral("Schreib zuerst das Ergebnis in die Kästchen.");
const QString kHelpKey = QStringLiteral("practice/help");

// Warm words for a right answer, taken in turn so that they vary.
constexpr std::array kPraise = {
    "Richtig! %1. Super gemacht!",   "Stimmt genau: %1. Toll gerechnet!", "Klasse, %1 ist richtig!",
    "Sehr gut! %1 – alles richtig.", "Prima, das stimmt: %1. Weiter so!",
};

// The sheet a task is practised on: the compact division is no form pupils
// write, so a division is practised in the school layout unless the short one
// is chosen.
TaskInput PractisedTask(const TaskInput& task) {
    TaskInput practised = task.Whole();
    if (practised.mode == Mode::Division && practised.division.layout == DivisionLayout::Compact)
        practised.division.layout = DivisionLayout::School;
    return practised;
}

// In the exercise book's multiplication the pupil finds where each partial
// product goes: its row has a box in every column.
bool WholeRows(const TaskInput& task) {
    return task.mode == Mode::Multiplication &&
           task.multiplication.layout == MultiplicationLayout::School;
}

// The question of a hint: what to look at again where the mistake happened,
// without the number that belongs there.
QString HintQuestion(Mistake mistake) {
    switch (mistake) {
    case Mistake::CarryForgotten:
        return QStringLiteral("Hast du den Übertrag dazugezählt?");
    case Mistake::LastCarryDropped:
        return QStringLiteral("Ist vom letzten Übertrag noch etwas übrig, das vorne hinkommt?");
    case Mistake::SmallerFromLarger:
        return QStringLiteral("Rechnest du oben minus unten, auch wenn oben die kleinere Ziffer "
                              "steht?");
    case Mistake::BorrowNotRepaid:
        return QStringLiteral("Ist die Ziffer, bei der du entbündelt hast, kleiner geworden?");
    case Mistake::BorrowAcrossZero:
        return QStringLiteral("Was wird beim Entbündeln über die 0 aus der Ziffer links daneben?");
    case Mistake::ZeroMinusDigit:
        return QStringLiteral("Was rechnest du, wenn oben eine 0 steht?");
    case Mistake::PartialNotShifted:
    case Mistake::ZeroRowSkipped:
        return QStringLiteral("Unter welcher Ziffer muss dieses Teilergebnis enden?");
    case Mistake::DecimalPlaces:
        return QStringLiteral("Zähl noch einmal, wie viele Stellen nach dem Komma kommen.");
    case Mistake::CommasNotAligned:
        return QStringLiteral("Steht Komma unter Komma?");
    case Mistake::ZeroInQuotientForgotten:
        return QStringLiteral("Wie oft passt die Zahl, durch die du teilst, hier hinein – auch "
                              "wenn es keinmal ist?");
    case Mistake::RemainderMissing:
        return QStringLiteral("Bleibt am Ende etwas übrig? Schreib es mit R als Rest dazu.");
    case Mistake::PeriodMissing:
    case Mistake::PeriodWrong:
        return QStringLiteral("Welche Ziffern wiederholen sich immer wieder? Markier sie mit P.");
    case Mistake::RemainderAsDecimals:
        return QStringLiteral("Ist das, was übrig bleibt, ein Rest oder sind es Zehntel?");
    case Mistake::CommaNotShifted:
        return QStringLiteral("Hast du das Komma bei beiden Zahlen gleich weit verschoben?");
    case Mistake::StoppedAtRemainder:
        return QStringLiteral("Ist noch etwas übrig, für das du eine 0 herunterholen kannst?");
    case Mistake::CarryAlwaysOne:
        return QStringLiteral("Wie viele Zehner hat die Summe dieser Spalte?");
    case Mistake::ZeroTimesDigit:
        return QStringLiteral("Was gibt 0 mal eine Zahl?");
    // These two have no question of their own and leave the switch for the general one below. With
    // no default label, a mistake without a case would end there too.
    case Mistake::FactError:
    case Mistake::Unknown:
        break;
    }
    return QStringLiteral("Rechne diesen Schritt noch einmal nach.");
}

} // namespace

// The two actions and the group are children of the form, so Qt deletes them with it. The choices
// are children of the group.
PracticeMode::PracticeMode(TFalgebra* form)
    : QObject(form), form_(form), box_(form->Worksheet()), action_(new QAction(form)),
      solution_(new QAction(form)), helpChoice_(new QActionGroup(form)) {
    SetWindowText(action_, QT_TRANSLATE_NOOP("Window", "Üben"));
    SetWindowText(solution_, QT_TRANSLATE_NOOP("Window", "Lösung zeigen"));
    action_->setShortcut(QKeySequence(Qt::Key_F6));
    // F6 has three meanings, tested in this order: end a running practice, take a standing notice
    // away, or start. With a notice on the sheet the first press therefore only clears it, and the
    // next one tries to start.
    connect(action_, &QAction::triggered, this, [this] {
        if (running_) {
            Leave();
        } else if (!notice_.isEmpty()) {
            notice_.clear();
            Present();
        } else {
            Start();
        }
    });
    solution_->setShortcut(QKeySequence(Qt::Key_F7));
    // Start enables this action and Stop disables it, so F7 triggers nothing outside a practice.
    solution_->setEnabled(false);
    connect(solution_, &QAction::triggered, this, [this] {
        // After a wrong answer F7 goes on as Enter does: the hint first.
        if (running_ && !showSolution_ && said_ == Said::Finding && hintFollows_)
            Advance();
        else
            ToggleSolution();
    });

    // A setting that was never written reads as an empty string. Like any value other than "free",
    // it selects the boxes.
    const QString remembered = QSettings(kSettingsScope, kSettingsScope).value(kHelpKey).toString();
    help_ = remembered == QLatin1String("free") ? Help::Free : Help::Boxes;
    // The order of this list matters: HelpAction finds the boxes choice at index 0 and the free
    // one at index 1.
    for (const Help help : {Help::Boxes, Help::Free}) {
        // A QAction whose parent is a QActionGroup joins that group by itself, so no addAction
        // call is needed.
        auto* choice = new QAction(helpChoice_);
        SetWindowText(choice, help == Help::Boxes ? QT_TRANSLATE_NOOP("Window", "Hilfen")
                                                  : QT_TRANSLATE_NOOP("Window", "ohne Hilfen"));
        choice->setObjectName(help == Help::Boxes ? QStringLiteral("practice-help")
                                                  : QStringLiteral("practice-free"));
        choice->setCheckable(true);
        choice->setChecked(help == help_);
        connect(choice, &QAction::triggered, this, [this, help] { SetHelp(help); });
    }
    helpChoice_->setExclusive(true);

    form_->AddWorksheetAction(action_);
    form_->AddWorksheetAction(solution_);
    for (QAction* choice : helpChoice_->actions())
        form_->AddWorksheetAction(choice);
    form_->Worksheet()->installEventFilter(this);

    // A click into a field or a choice while the pupil works: the work is not
    // thrown away without asking.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only focus that goes from the worksheet to another widget of the form counts. `now` is
        // null when the whole application loses the focus, which is no reason to ask, and asking_
        // ignores the focus changes that the question itself causes.
        if (!running_ || asking_ || !now || old != form_->Worksheet() || now == old ||
            !form_->isAncestorOf(now))
            return;
        if (MayLeave()) {
            // Stop is used here and not Leave, which would ask a second time and pull the focus
            // back to the old widget, away from the one just clicked.
            Stop();
            Present();
        } else {
            // The focus change is still being reported at this point, so the worksheet takes the
            // focus back once control has returned to the event loop. By then the practice may
            // have ended, hence the second test of running_.
            QTimer::singleShot(0, form_->Worksheet(), [this] {
                if (running_) form_->Worksheet()->setFocus(Qt::OtherFocusReason);
            });
        }
    });
}

QAction* PracticeMode::HelpAction(Help help) const {
    // value() gives a null pointer for an index outside the list, so a group with fewer choices
    // would not be read out of bounds.
    return helpChoice_->actions().value(help == Help::Boxes ? 0 : 1);
}

// Changes how much help the sheet gives and remembers it. A running practice starts again with
// empty boxes, because the sheet is built for one kind of help; that is why the pupil is asked
// first.
void PracticeMode::SetHelp(Help help) {
    if (help == help_) {
        HelpAction(help)->setChecked(true);
        return;
    }
    if (running_ && !MayLeave()) {
        // The exclusive group has already ticked the clicked choice when this runs. After a "no"
        // the tick must go back to the choice still in force.
        HelpAction(help_)->setChecked(true);
        return;
    }
    help_ = help;
    HelpAction(help)->setChecked(true);
    QSettings(kSettingsScope, kSettingsScope)
        .setValue(kHelpKey, help == Help::Free ? QStringLiteral("free") : QStringLiteral("boxes"));
    if (running_) {
        Stop();
        Start();
    }
}

// Tells whether leaving would lose anything the pupil wrote. After an edit Changed resets
// verdict_, so a sheet that was checked and then altered counts as work again.
bool PracticeMode::HasWork() const {
    // A sheet checked as it stands has been judged (and logged): nothing of
    // it is lost by leaving.
    if (!running_ || verdict_) return false;
    for (const QChar typed : state_.typed)
        if (!typed.isNull()) return true;
    for (const bool bar : state_.period)
        if (bar) return true;
    // Both hold a box index, with -1 for "not set". Index 0 is a real place, so the test is >= 0.
    return state_.comma >= 0 || state_.rest >= 0;
}

// Asks only when there is work to lose and merely returns the answer; the caller has to stop the
// practice. A set confirm_ answers in place of the message box, whose default button is No, so
// that a hasty Enter keeps the work.
bool PracticeMode::MayLeave() {
    if (!HasWork()) return true;
    const QString question = WindowText(
        QT_TRANSLATE_NOOP("Window", "Auf dem Blatt steht schon etwas. Aufhören und es verwerfen?"));
    // The dialog moves the focus when it opens and closes. With asking_ set, the focusChanged
    // handler stays out of it and no second question is stacked on the first.
    asking_ = true;
    bool yes = false;
    if (confirm_) {
        yes = confirm_(question);
    } else {
        yes = QMessageBox::question(
                  form_->window(), WindowText(QT_TRANSLATE_NOOP("Window", "Üben")), question,
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
    asking_ = false;
    return yes;
}

// Stores the task together with the notice, so that ImageFor can drop the notice as soon as the
// form shows another task.
void PracticeMode::NothingToPractise(const QString& why) {
    notice_ = QStringLiteral("Hier gibt es nichts zu üben: %1").arg(why);
    noticeFor_ = form_->CurrentTask().Whole();
    Present();
}

// Each early return below leaves running_ false. The sheet is built before the old notice and
// state are cleared, so a task that cannot be practised never leaves a half-started practice.
void PracticeMode::Start() {
    const auto& shown = form_->LastSheet();
    if (running_) return;
    if (!shown.refusal.isEmpty()) {
        // The line under the fields says why; it says now that this is why
        // there is nothing to practise.
        QLabel* line = form_->RefusalLine();
        const QString said =
            WindowText(QT_TRANSLATE_NOOP("Window", "Nichts zu üben: %1")).arg(shown.refusal);
        line->setText(said);
        line->setAccessibleName(said);
        // Changing the text alone need not make a screen reader speak; the alert event asks it to
        // announce the line now.
        QAccessibleEvent alert(line, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        return;
    }
    if (!shown.facts) {
        NothingToPractise(BlankWords(form_->CurrentTask()));
        return;
    }
    // ImageFor ends the practice whenever the step mode runs, so the step mode has to be left
    // before the practice begins.
    if (StepMode* steps = form_->GetStepMode(); steps && steps->Running()) steps->Leave();
    // Two copies are kept on purpose. input_ is the form's own task, with which ImageFor compares
    // later ones; practice_ is the one laid out. For a compact division they differ in layout, and
    // comparing with practice_ would end the practice at once.
    input_ = form_->CurrentTask();
    practice_ = PractisedTask(input_);
    try {
        numbers_ = ReadPracticeTask(practice_);
        DrawOps ops;
        std::vector<int> cells;
        const Picture picture = Redraw(practice_, &ops, nullptr, &cells);
        if (!picture.facts) return;
        sheet_.emplace(*picture.facts, std::move(ops), cells, practice_.size, help_,
                       WholeRows(practice_));
        line_ = picture.facts->Line();
    } catch (const std::exception&) {
        // What cannot be practised (a refused operand) is no practice sheet.
        return;
    }
    // state_.current must always name an existing box, so a sheet without boxes cannot be started.
    if (sheet_->Cells().empty()) {
        NothingToPractise(
            QStringLiteral("Das Ergebnis steht schon da, es gibt nichts zu rechnen."));
        return;
    }

    notice_.clear();
    state_ = GridState{};
    typedWords_.clear();
    // typed and period hold one entry per box, under the same index as Cells(). The methods below
    // index them without a size check, so these lengths must stay equal. A null QChar is an empty
    // box.
    state_.typed.assign(sheet_->Cells().size(), QChar());
    state_.period.assign(sheet_->Cells().size(), false);
    state_.current = sheet_->First();
    // The result box last written in, which Comma hands to CommaAt along with the current box; -1
    // means none yet.
    lastResult_ = -1;
    Changed();
    seriesLine_.clear(); // a series sets its line after it started its task
    showSolution_ = false;
    // Has to be set before Present below, since ImageFor supplies the practice sheet only while
    // running_ is true.
    running_ = true;
    solution_->setEnabled(true);
    // On a restart the focus may already be on the worksheet. Then the widget remembered earlier
    // is kept, so that Leave still returns to the field the pupil came from.
    if (QApplication::focusWidget() != form_->Worksheet())
        focusBefore_ = QApplication::focusWidget();
    // The keys go to the worksheet, not to the fields, while the pupil works.
    form_->Worksheet()->setFocusPolicy(Qt::StrongFocus);
    form_->Worksheet()->setFocus(Qt::ShortcutFocusReason);
    Present();
}

// Puts the task into the form and starts from there, because Start reads the form's current task.
// The index of the mode choice is the numeric value of Mode, so the list must keep the order of
// the enum. Unsaved work is dropped without a question; a caller that cares must ask MayLeave
// first.
void PracticeMode::StartOn(const TaskInput& task) {
    if (running_) Stop();
    // The method first: choosing one puts its default operands in the fields.
    form_->ModeChoice()->SetItemIndex(static_cast<int>(task.mode));
    if (task.mode == Mode::Division) form_->SetDivisionChoice(task.division);
    if (task.mode == Mode::Subtraction) form_->SetSubtractionMethod(task.subtraction);
    form_->FirstField()->setText(task.text1);
    form_->SecondField()->setText(task.text2);
    Start();
}

void PracticeMode::SetSeriesLine(const QString& line) {
    if (line == seriesLine_) return;
    seriesLine_ = line;
    if (running_) Present();
}

void PracticeMode::Leave() {
    if (!running_ || !MayLeave()) return;
    // Stop comes before the focus goes back. With running_ still true, the focusChanged handler
    // would see the focus leave the worksheet and ask again.
    Stop();
    if (focusBefore_) focusBefore_->setFocus(Qt::ShortcutFocusReason);
    Present();
}

// Ends the practice without asking and without a refresh, since ImageFor calls it while it is
// supplying a picture. Other callers have to present or restart afterwards. state_ and sheet_ stay
// as they are until the next Start.
void PracticeMode::Stop() {
    running_ = false;
    solution_->setEnabled(false);
    // The step mode may just have taken the keyboard over.
    const StepMode* steps = form_->GetStepMode();
    if (!steps || !steps->Running()) form_->Worksheet()->setFocusPolicy(Qt::NoFocus);
}

void PracticeMode::Present() {
    try {
        form_->Refresh();
    } catch (const std::exception&) {
        // The input was drawn a moment ago, so it cannot be refused now; should
        // it be, the mode ends and the next edit redraws as always.
        Stop();
    }
}

// A change of the working makes the last check's marks and words stale.
void PracticeMode::Changed() {
    state_.marks.clear();
    verdict_.reset();
    checked_.clear();
    said_ = Said::Nothing;
    // Together with said_ this decides what Enter does: once both are reset, Check judges the
    // sheet anew and does not go on to the hint. typedWords_ is left alone, so callers set it
    // themselves.
    hintFollows_ = false;
    hintBox_ = -1;
}

// Writes a digit, then moves to the next box. Only the ASCII digits 0 to 9 pass, and nothing can
// be written while the solution covers the pupil's sheet.
void PracticeMode::Type(QChar digit) {
    if (!running_ || showSolution_ || digit < u'0' || digit > u'9') return;
    const int current = state_.current;
    // Writing over the word "Rest" takes it away.
    if (sheet_->UnderRest(state_, current)) state_.rest = -1;
    state_.typed[static_cast<std::size_t>(current)] = digit;
    if (sheet_->Cells()[static_cast<std::size_t>(current)].result) lastResult_ = current;
    Changed();
    // Built before the cursor moves on: it names the box just written, and Spoken then adds the
    // box the cursor has reached.
    typedWords_ = QStringLiteral("%1 geschrieben in %2.")
                      .arg(digit)
                      .arg(sheet_->Cells()[static_cast<std::size_t>(current)].name);
    state_.current = sheet_->Next(current);
    Present();
}

// With the cursor on an empty box 4, Backspace steps to box 3 and empties it; pressed again, it
// empties box 2. A filled box is emptied and the cursor stays. At box 0 there is no step back.
void PracticeMode::Erase() {
    if (!running_ || showSolution_) return;
    // An empty box: the one before it, as Backspace does in a line of text.
    if (state_.typed[static_cast<std::size_t>(state_.current)].isNull() && state_.current > 0)
        --state_.current;
    state_.typed[static_cast<std::size_t>(state_.current)] = QChar();
    Changed();
    typedWords_.clear();
    Present();
}

void PracticeMode::Comma() {
    if (!running_ || showSolution_) return;
    // `at` is the box in front of which the comma stands. The sheet has one comma: choosing its
    // present place takes it away, another place moves it. A refusal changes nothing written, so
    // the last check's marks stay valid and Changed is not called.
    const int at = sheet_->CommaAt(state_.current, lastResult_);
    if (at < 0) {
        typedWords_ = QStringLiteral("Das Komma gehört ins Ergebnis, zwischen zwei Ziffern.");
    } else {
        const bool away = state_.comma == at;
        state_.comma = away ? -1 : at;
        Changed();
        typedWords_ = away ? QStringLiteral("Komma weggenommen.")
                           : QStringLiteral("Komma gesetzt vor %1.")
                                 .arg(sheet_->Cells()[static_cast<std::size_t>(at)].name);
    }
    Present();
}

// A toggle for the word "Rest". Taking it away does not bring back digits it had covered.
void PracticeMode::Rest() {
    if (!running_ || showSolution_) return;
    if (state_.rest >= 0) {
        state_.rest = -1;
        Changed();
        typedWords_ = QStringLiteral("„Rest“ weggenommen.");
        Present();
        return;
    }
    const int at = sheet_->RestAt(state_.current);
    if (at < 0) {
        typedWords_ =
            sheet_->GetHelp() == Help::Boxes
                ? QStringLiteral("Bei dieser Aufgabe gibt es keinen Platz für einen Rest.")
                : QStringLiteral("„Rest“ schreibst du in die Ergebniszeile, hinter das "
                                 "Ergebnis.");
        Present();
        return;
    }
    // rest must be set before the loop, because UnderRest reads it from state_ to tell which boxes
    // the word covers. Their digits are emptied, as they would otherwise stay in the answer
    // unseen.
    state_.rest = at;
    for (std::size_t i = 0; i < state_.typed.size(); ++i)
        if (sheet_->UnderRest(state_, static_cast<int>(i))) state_.typed[i] = QChar();
    Changed();
    // The cursor jumps to where the remainder's digits begin, so the pupil can type on without
    // moving.
    state_.current = sheet_->RemainderStart(state_);
    typedWords_ = QStringLiteral("„Rest“ geschrieben.");
    Present();
}

void PracticeMode::Period() {
    if (!running_ || showSolution_) return;
    const std::size_t current = static_cast<std::size_t>(state_.current);
    // The bar belongs to a box, not to its digit, so it may be set on a result box that is still
    // empty. Boxes outside the result or under the word "Rest" are refused.
    if (!sheet_->Cells()[current].result || sheet_->UnderRest(state_, state_.current)) {
        typedWords_ = QStringLiteral("Die Periode markierst du über Ziffern des Ergebnisses.");
    } else {
        state_.period[current] = !state_.period[current];
        Changed();
        typedWords_ = state_.period[current] ? QStringLiteral("Periodenstrich gesetzt.")
                                             : QStringLiteral("Periodenstrich weggenommen.");
    }
    Present();
}

// Callers may pass an index out of range, such as -1 from Shift+Tab on the first box, and the
// cursor then stays. Moving does not call Changed, so the marks of a check remain while the pupil
// walks through them.
void PracticeMode::MoveTo(int cell) {
    if (!running_ || showSolution_ || cell < 0 || cell >= static_cast<int>(state_.typed.size()))
        return;
    if (cell == state_.current) return;
    state_.current = cell;
    typedWords_.clear();
    Present();
}

void PracticeMode::ClickAt(QPointF point) {
    if (!running_ || showSolution_) return;
    // Undoes the zoom first and the scroll second. With zoom 2 and scroll 30, a click at (100, 60)
    // is (50, 30) on the visible sheet and looks for a box at (50, 60). The band is tested before
    // the scroll is added, because it does not scroll with the sheet.
    const QPointF sheet = point / form_->Zoom();
    // The band lies over the sheet: a click on it is no click on a box.
    if (band_.band.contains(sheet.toPoint())) return;
    // Rounding down keeps a click in the pixel it hit: 49.7 belongs to pixel 49, where rounding to
    // nearest would give 50 and could land in the next box.
    const int box = sheet_->BoxAt(QPoint(qFloor(sheet.x()), qFloor(sheet.y()) + band_.scroll));
    MoveTo(box);
}

void PracticeMode::Move(AnswerGrid::Direction direction) {
    if (running_) MoveTo(sheet_->Neighbour(state_.current, direction));
}

// row counts from 1, as it is printed as an ordinal. Callers come here only with a row above 0,
// since 0 or less means that no row is off.
QString PracticeMode::OneSquareOff(int row) const {
    return QStringLiteral("Das %1. Teilergebnis steht ein Kästchen daneben. %2")
        .arg(row)
        .arg(MistakeText(Mistake::PartialNotShifted, *numbers_));
}

// Repeated Enter on an unchanged sheet with something wrong leads from the finding to the hint and
// then to the worked sheet. An edit in between starts over with a new check.
void PracticeMode::Check() {
    if (!running_ || showSolution_) return;
    // Enter again, nothing changed: the next words.
    if (said_ != Said::Nothing && hintFollows_) {
        Advance();
        return;
    }
    // Set even when the result has not been begun, so that the working so far is marked. Such a
    // check gives no verdict and no signal, and the sheet still counts as unsaved work.
    state_.marks = sheet_->Marks(state_);
    if (!sheet_->AnswerBegun(state_)) {
        verdict_.reset();
        // A partial product one square off is worth telling before the sum.
        const int row = sheet_->RowOneSquareOff(state_);
        checked_ = row > 0 ? OneSquareOff(row) : kAnswerFirst;
        Present();
        return;
    }
    const Outcome answer = sheet_->Answer(state_);
    verdict_ = Judge(*numbers_, answer, RightAnswerOf(practice_, answer));

    // The hint points to the first box in the writing order marked wrong,
    // where the working went wrong first; else to the first empty box of the
    // result's line.
    hintBox_ = -1;
    for (std::size_t i = 0; i < state_.marks.size() && hintBox_ < 0; ++i)
        if (state_.marks[i] == CellMark::Wrong) hintBox_ = static_cast<int>(i);
    // Runs only if no box was marked wrong. An empty result box counts as missing only where the
    // sheet expects a digit; other squares may stay empty.
    for (std::size_t i = 0; i < state_.typed.size() && hintBox_ < 0; ++i)
        if (sheet_->Cells()[i].result && state_.typed[i].isNull() &&
            !sheet_->Cells()[i].digit.isNull())
            hintBox_ = static_cast<int>(i);

    // A right result alone is not enough for praise. If the result is right but a box in the
    // working is wrong, hintBox_ names that box and a hint still follows.
    hintFollows_ = !verdict_->correct || hintBox_ >= 0;
    if (!hintFollows_) {
        // The remainder keeps the index inside the list: with five sentences, counts 0 to 4 take
        // them in turn and count 5 begins again with the first.
        checked_ = QString::fromUtf8(kPraise[static_cast<std::size_t>(praised_) % kPraise.size()])
                       .arg(line_);
        ++praised_;
    } else if (verdict_->correct) {
        checked_ = QStringLiteral("Das Ergebnis stimmt, aber nicht alles davor: Schau dir die "
                                  "rot markierten Kästchen noch einmal an.");
    } else {
        const Finding& finding = verdict_->findings.front();
        // A single slip is told by its place in the hint, not by its numbers.
        checked_ = finding.mistake == Mistake::FactError
                       ? MistakeText(Mistake::FactError, *numbers_)
                       : finding.text;
    }
    // A partial product one square off is the mistake whatever the result.
    if (const int row = sheet_->RowOneSquareOff(state_); row > 0) {
        checked_ = OneSquareOff(row);
        hintFollows_ = true;
    }
    said_ = Said::Finding;
    Present();
    // Emitted last, when verdict, words and picture are complete; nothing in this method reads the
    // state after the receivers have run. It carries practice_, the layout that was really worked
    // on.
    emit checked(practice_, *verdict_);
}

void PracticeMode::Advance() {
    if (said_ == Said::Finding) {
        said_ = Said::Hint;
        checked_ = HintText();
        Present();
        return;
    }
    // After the hint, the worked sheet.
    said_ = Said::Nothing;
    showSolution_ = true;
    Present();
}

// The box decides before the mistake does. Without a box, the question follows from the first
// finding; a digit where none belongs gets its own question; under a right result the box is asked
// about as empty or wrong. Otherwise the question of the first finding is put to that box.
QString PracticeMode::HintText() const {
    const Mistake mistake = verdict_ && !verdict_->findings.empty()
                                ? verdict_->findings.front().mistake
                                : Mistake::Unknown;
    QString question = HintQuestion(mistake);
    if (hintBox_ < 0) return question;
    const GridBox& box = sheet_->Cells()[static_cast<std::size_t>(hintBox_)];
    const bool empty = state_.typed[static_cast<std::size_t>(hintBox_)].isNull();
    if (box.digit.isNull())
        question = QStringLiteral("Gehört hier überhaupt eine Ziffer hin?");
    else if (verdict_ && verdict_->correct)
        question = empty ? QStringLiteral("Was gehört in dieses leere Kästchen?")
                         : QStringLiteral("Rechne diesen Schritt noch einmal nach.");
    return QStringLiteral("Schau %1: %2").arg(box.where, question);
}

// state_ is not touched, so switching back shows the pupil's digits, marks and cursor as they
// were.
void PracticeMode::ToggleSolution() {
    if (!running_) return;
    showSolution_ = !showSolution_;
    Present();
}

// An empty return means that the practice has no picture for this task. The call is more than a
// query: it may drop the notice, lay the sheet out anew or end the practice.
std::optional<QImage> PracticeMode::ImageFor(const TaskInput& task, qreal scale) {
    if (!running_) {
        if (notice_.isEmpty()) return std::nullopt;
        TaskInput same = task.Whole();
        // The sizes are made equal before the comparison, so resizing or zooming keeps the notice
        // and only a different task removes it.
        same.size = noticeFor_.size;
        const StepMode* steps = form_->GetStepMode();
        if (!(same == noticeFor_) || (steps && steps->Running())) {
            notice_.clear();
            return std::nullopt;
        }
        try {
            return WithBand(RenderImage(task, scale).image, notice_, {});
        } catch (const std::exception&) {
            notice_.clear();
            return std::nullopt;
        }
    }
    const StepMode* steps = form_->GetStepMode();
    // A larger window or another zoom lays the same sheet out anew; the
    // pupil's digits stay in their boxes.
    TaskInput sameSize = task.Whole();
    sameSize.size = input_.size;
    // Any difference other than the size means that the sheet belongs to another task. The
    // practice then ends here without a question.
    if ((steps && steps->Running()) || !(sameSize == input_)) {
        Stop();
        return std::nullopt;
    }
    // Free squares fill the sheet, so another size gives other squares: the
    // sheet stays as it was laid out, with the pupil's work on it, and that
    // size is not tried again at the next keystroke.
    if (task.size != input_.size && !Resize(task.size)) {
        // Reached when the new size could not be laid out with the same number of boxes. With
        // boxes the practice ends; with free squares the old sheet is kept.
        if (help_ != Help::Free) {
            Stop();
            return std::nullopt;
        }
        // Only input_ takes the new size. practice_ keeps the old one, so the worked sheet is
        // rendered in the same size as the pupil's sheet it alternates with.
        input_.size = task.size;
    }
    QRect working;
    for (const GridBox& cell : sheet_->Cells())
        working |= cell.box;
    // The solution is rendered from practice_, not from task, so a compact division is solved in
    // the school layout the pupil was working in.
    const QImage image =
        showSolution_ ? RenderImage(practice_, scale).image : sheet_->Paint(state_, scale);
    // The whole working in sight where the band allows it, the current box
    // always.
    const QRect cursor =
        showSolution_ ? working : sheet_->Cells()[static_cast<std::size_t>(state_.current)].box;
    // band_ receives where the band lies and how far the sheet is scrolled. ClickAt and
    // CursorShown use these values, which therefore have to come from the picture last supplied.
    return WithBand(image, Caption(), working, cursor, working, &band_);
}

// Builds the new layout in local variables and stores it only at the end, so a return of false
// leaves sheet, tasks and work as they were.
bool PracticeMode::Resize(QSize size) {
    TaskInput practice = practice_;
    practice.size = size;
    DrawOps ops;
    std::vector<int> cells;
    std::optional<WorksheetFacts> facts;
    try {
        facts = Redraw(practice, &ops, nullptr, &cells).facts;
        if (!facts) return false;
    } catch (const std::exception&) {
        return false;
    }
    AnswerGrid sheet(*facts, std::move(ops), cells, size, help_, WholeRows(practice));
    // The pupil's digits are kept by box index. If 12 boxes became 15, indexes 12 to 14 would lie
    // outside state_.typed, so a different count is refused.
    if (sheet.Cells().size() != sheet_->Cells().size()) return false;
    sheet_.emplace(std::move(sheet));
    practice_ = practice;
    input_.size = size;
    return true;
}

// The reverse of the scroll step in ClickAt: a box at y 200 on a sheet scrolled by 30 is seen at y
// 170. The zoom is not applied here.
QRect PracticeMode::CursorShown() const {
    if (!running_ || !sheet_) return {};
    const QRect box = sheet_->Cells()[static_cast<std::size_t>(state_.current)].box;
    return box.translated(0, -band_.scroll);
}

QString PracticeMode::Caption() const {
    if (!running_) return notice_;
    const QString words = showSolution_
                              ? QStringLiteral("Lösung: %1. F7: zurück zum Üben.").arg(line_)
                              : (checked_.isEmpty() ? kHowTo : checked_);
    return seriesLine_.isEmpty() ? words : seriesLine_ + QStringLiteral(". ") + words;
}

// The wording for a screen reader: what was just done, the current box with its content and mark,
// then the words of the check and the series line. The solution has no cursor to describe, so its
// caption is spoken instead.
QString PracticeMode::Spoken() const {
    if (!running_) return notice_;
    if (showSolution_) return Caption();
    const std::size_t current = static_cast<std::size_t>(state_.current);
    const GridBox& cell = sheet_->Cells()[current];
    const QChar typed = state_.typed[current];
    QString said = QStringLiteral("Üben.");
    if (!typedWords_.isEmpty()) said += u' ' + typedWords_;
    said += QStringLiteral(" Kästchen: %1, %2")
                .arg(cell.name, typed.isNull() ? QStringLiteral("leer") : QString(typed));
    // marks is empty from an edit until the next check, so the index is tested before it is used.
    if (current < state_.marks.size() && state_.marks[current] != CellMark::Open)
        said += state_.marks[current] == CellMark::Right ? QStringLiteral(", richtig")
                                                         : QStringLiteral(", falsch");
    said += u'.';
    if (!checked_.isEmpty()) said += u' ' + checked_;
    if (!seriesLine_.isEmpty()) said += u' ' + seriesLine_ + u'.';
    return said;
}

// Returning true keeps an event from the worksheet; whatever the practice does not use is passed
// on to the base class.
bool PracticeMode::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && running_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons pass through, so a right click does not move the cursor.
        if (mouse->button() != Qt::LeftButton) return QObject::eventFilter(watched, event);
        form_->Worksheet()->setFocus(Qt::MouseFocusReason);
        ClickAt(mouse->position());
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!running_) {
        // Escape takes the note that there is nothing to practise away.
        if (key->key() == Qt::Key_Escape && !notice_.isEmpty()) {
            notice_.clear();
            Present();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    // The typed text is compared, not the key code, so digits from the number pad and from other
    // keyboard layouts count alike. A point is taken as a comma.
    const QString text = key->text();
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        Type(text[0]);
        return true;
    }
    if (text == QLatin1String(",") || text == QLatin1String(".")) {
        Comma();
        return true;
    }
    if (text.compare(QLatin1String("r"), Qt::CaseInsensitive) == 0) {
        Rest();
        return true;
    }
    if (text.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0) {
        Period();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Backspace:
        Erase();
        return true;
    case Qt::Key_Delete:
        // Unlike Backspace, Delete never steps back from an empty box. It changes state_ directly
        // and so needs its own test for the solution, which the other keys leave to the methods
        // they call.
        if (!showSolution_) {
            state_.typed[static_cast<std::size_t>(state_.current)] = QChar();
            Changed();
            Present();
        }
        return true;
    case Qt::Key_Left:
        Move(AnswerGrid::Direction::Left);
        return true;
    case Qt::Key_Right:
        Move(AnswerGrid::Direction::Right);
        return true;
    case Qt::Key_Up:
        Move(AnswerGrid::Direction::Up);
        return true;
    case Qt::Key_Down:
        Move(AnswerGrid::Direction::Down);
        return true;
    // Taken here so that Tab walks through the boxes and does not carry the focus out of the
    // worksheet, even at the first or last box. Qt usually reports Shift+Tab as Key_Backtab, which
    // has its own case.
    case Qt::Key_Tab:
        MoveTo(state_.current + (key->modifiers() & Qt::ShiftModifier ? -1 : 1));
        return true;
    case Qt::Key_Backtab:
        MoveTo(state_.current - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Check();
        return true;
    case Qt::Key_Escape:
        Leave();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace schriftlich
