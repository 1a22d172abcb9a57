#include "app/practicemode.h"

#include "app/band.h"
#include "app/controls.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "app/stepmode.h"
#include "output/export.h"
#include "practice/mistake.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <exception>

namespace schriftlich {

namespace {

const QString kHowTo = QStringLiteral("Üben: Schreib die Ziffern in die Kästchen. Enter prüft, "
                                      "F7 zeigt die Lösung, Esc beendet.");
const QString kAnswerFirst = QStringLiteral("Schreib zuerst das Ergebnis in die Kästchen.");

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

} // namespace

PracticeMode::PracticeMode(TFalgebra* form)
    : QObject(form), form_(form), box_(form->Worksheet()), action_(new QAction(form)),
      solution_(new QAction(form)) {
    SetWindowText(action_, QT_TRANSLATE_NOOP("Window", "Üben"));
    SetWindowText(solution_, QT_TRANSLATE_NOOP("Window", "Lösung zeigen"));
    action_->setShortcut(QKeySequence(Qt::Key_F6));
    connect(action_, &QAction::triggered, this, [this] {
        if (running_)
            Leave();
        else
            Start();
    });
    solution_->setShortcut(QKeySequence(Qt::Key_F7));
    solution_->setEnabled(false);
    connect(solution_, &QAction::triggered, this, [this] { ToggleSolution(); });
    form_->AddWorksheetAction(action_);
    form_->AddWorksheetAction(solution_);
    form_->Worksheet()->installEventFilter(this);
}

void PracticeMode::Start() {
    const auto& shown = form_->LastSheet();
    if (running_ || !shown.refusal.isEmpty() || !shown.facts) return;
    if (StepMode* steps = form_->GetStepMode(); steps && steps->Running()) steps->Leave();
    input_ = form_->CurrentTask();
    practice_ = PractisedTask(input_);
    try {
        numbers_ = ReadPracticeTask(practice_);
        DrawOps ops;
        std::vector<int> cells;
        const Picture picture = Redraw(practice_, &ops, nullptr, &cells);
        if (!picture.facts) return;
        sheet_.emplace(*picture.facts, std::move(ops), cells, practice_.size, WholeRows(practice_));
        sentences_ = picture.facts->steps;
        line_ = picture.facts->Line();
    } catch (const std::exception&) {
        // What cannot be practised (a refused operand) is no practice sheet.
        return;
    }
    if (sheet_->Cells().empty()) return;

    state_ = GridState{};
    typedWords_.clear();
    state_.typed.assign(sheet_->Cells().size(), QChar());
    verdict_.reset();
    checked_.clear();
    seriesLine_.clear(); // a series sets its line after it started its task
    showSolution_ = false;
    running_ = true;
    solution_->setEnabled(true);
    focusBefore_ = QApplication::focusWidget();
    // The keys go to the worksheet, not to the fields, while the pupil works.
    form_->Worksheet()->setFocusPolicy(Qt::StrongFocus);
    form_->Worksheet()->setFocus(Qt::ShortcutFocusReason);
    Present();
}

void PracticeMode::StartOn(const TaskInput& task) {
    Leave();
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
    if (!running_) return;
    Stop();
    if (focusBefore_) focusBefore_->setFocus(Qt::ShortcutFocusReason);
    Present();
}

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
}

void PracticeMode::Type(QChar digit) {
    if (!running_ || showSolution_ || digit < u'0' || digit > u'9') return;
    const std::size_t current = static_cast<std::size_t>(state_.current);
    state_.typed[current] = digit;
    Changed();
    typedWords_ =
        QStringLiteral("%1 geschrieben in %2.").arg(digit).arg(sheet_->Cells()[current].name);
    if (state_.current + 1 < static_cast<int>(state_.typed.size())) ++state_.current;
    Present();
}

// The comma goes on the line right of the current box of the result; again
// there, it goes away.
void PracticeMode::SetComma() {
    if (!running_ || showSolution_ || !sheet_->PupilSetsComma() ||
        !sheet_->InResult(state_.current))
        return;
    state_.comma = state_.comma == state_.current ? -1 : state_.current;
    Changed();
    typedWords_ = state_.comma < 0
                      ? QStringLiteral("Komma weggenommen.")
                      : QStringLiteral("Komma gesetzt nach %1.")
                            .arg(sheet_->Cells()[static_cast<std::size_t>(state_.current)].name);
    Present();
}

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

void PracticeMode::MoveTo(int cell) {
    if (!running_ || showSolution_ || cell < 0 || cell >= static_cast<int>(state_.typed.size()))
        return;
    if (cell == state_.current) return;
    state_.current = cell;
    typedWords_.clear();
    Present();
}

void PracticeMode::Move(AnswerGrid::Direction direction) {
    if (running_) MoveTo(sheet_->Neighbour(state_.current, direction));
}

void PracticeMode::Check() {
    if (!running_ || showSolution_) return;
    state_.marks = sheet_->Marks(state_.typed);
    if (!sheet_->AnswerBegun(state_.typed)) {
        verdict_.reset();
        checked_ = kAnswerFirst;
        Present();
        return;
    }
    const Outcome answer = sheet_->Answer(state_.typed, state_.comma);
    verdict_ = Judge(*numbers_, answer, RightAnswerOf(practice_, answer));

    // The step of the first box in the writing order that holds a wrong digit:
    // where the working went wrong first.
    int wrong = 0;
    int hint = 0;
    for (std::size_t i = 0; i < state_.marks.size(); ++i) {
        if (state_.marks[i] != CellMark::Wrong) continue;
        ++wrong;
        if (hint == 0) hint = sheet_->Cells()[i].step;
    }
    QStringList said;
    if (verdict_->correct && wrong == 0) {
        said << QStringLiteral("Richtig! %1.").arg(line_);
    } else if (verdict_->correct) {
        said << QStringLiteral("Das Ergebnis stimmt. Rot markierte Kästchen davor stimmen nicht: "
                               "%1 Stück.")
                    .arg(wrong);
    } else {
        said << QStringLiteral("Das Ergebnis %1 stimmt nicht.").arg(verdict_->answer);
        for (const Finding& finding : verdict_->findings)
            said << finding.text;
    }
    // A partial product one square off is the mistake whatever the result.
    if (const int row = sheet_->RowOneSquareOff(state_.typed); row > 0)
        said << QStringLiteral("Das %1. Teilergebnis steht ein Kästchen daneben. %2")
                    .arg(row)
                    .arg(MistakeText(Mistake::PartialNotShifted, *numbers_));
    if (hint > 0 && hint <= sentences_.size())
        said << QStringLiteral("Tipp – Schritt %1: %2").arg(hint).arg(sentences_[hint - 1]);
    checked_ = said.join(u' ');
    Present();
    emit checked(practice_, *verdict_);
}

void PracticeMode::ToggleSolution() {
    if (!running_) return;
    showSolution_ = !showSolution_;
    Present();
}

std::optional<QImage> PracticeMode::ImageFor(const TaskInput& task, qreal scale) {
    if (!running_) return std::nullopt;
    const StepMode* steps = form_->GetStepMode();
    // A larger window or another zoom lays the same sheet out anew; the
    // pupil's digits stay in their boxes.
    TaskInput sameSize = task.Whole();
    sameSize.size = input_.size;
    if ((steps && steps->Running()) || !(sameSize == input_) ||
        (task.size != input_.size && !Resize(task.size))) {
        Stop();
        return std::nullopt;
    }
    QRect working;
    for (const GridBox& cell : sheet_->Cells())
        working |= cell.box;
    const QImage image =
        showSolution_ ? RenderImage(practice_, scale).image : sheet_->Paint(state_, scale);
    // The whole working in sight where the band allows it, the current box
    // always.
    const QRect cursor =
        showSolution_ ? working : sheet_->Cells()[static_cast<std::size_t>(state_.current)].box;
    return WithBand(image, Caption(), working, cursor, working, &band_);
}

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
    AnswerGrid sheet(*facts, std::move(ops), cells, size, WholeRows(practice));
    if (sheet.Cells().size() != sheet_->Cells().size()) return false;
    sheet_.emplace(std::move(sheet));
    practice_ = practice;
    input_.size = size;
    return true;
}

QRect PracticeMode::CursorShown() const {
    if (!running_ || !sheet_) return {};
    const QRect box = sheet_->Cells()[static_cast<std::size_t>(state_.current)].box;
    return box.translated(0, -band_.scroll);
}

QString PracticeMode::Caption() const {
    if (!running_) return {};
    QString words;
    if (showSolution_)
        words = QStringLiteral("Lösung: %1. F7: zurück zum Üben.").arg(line_);
    else if (!checked_.isEmpty())
        words = checked_;
    else
        words = sheet_->PupilSetsComma()
                    ? kHowTo + QStringLiteral(" Das Komma setzt die Komma-Taste rechts neben das "
                                              "Kästchen.")
                    : kHowTo;
    return seriesLine_.isEmpty() ? words : seriesLine_ + QStringLiteral(". ") + words;
}

QString PracticeMode::Spoken() const {
    if (!running_) return {};
    if (showSolution_) return Caption();
    const std::size_t current = static_cast<std::size_t>(state_.current);
    const GridBox& cell = sheet_->Cells()[current];
    const QChar typed = state_.typed[current];
    QString said = QStringLiteral("Üben.");
    if (!typedWords_.isEmpty()) said += u' ' + typedWords_;
    said += QStringLiteral(" Kästchen: %1, %2.")
                .arg(cell.name, typed.isNull() ? QStringLiteral("leer") : QString(typed));
    if (!checked_.isEmpty()) said += u' ' + checked_;
    if (!seriesLine_.isEmpty()) said += u' ' + seriesLine_ + u'.';
    return said;
}

bool PracticeMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != box_ || !running_)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        Type(text[0]);
        return true;
    }
    if (text == QStringLiteral(",") || text == QStringLiteral(".")) {
        SetComma();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Backspace:
        Erase();
        return true;
    case Qt::Key_Delete:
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
