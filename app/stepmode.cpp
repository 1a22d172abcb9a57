#include "app/stepmode.h"

#include "app/band.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "app/practicemode.h"
#include "redraw/methods.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <exception>

namespace schriftlich {

StepMode::StepMode(TFalgebra* form)
    : QObject(form), form_(form), box_(form->Worksheet()), action_(new QAction(form)) {
    SetWindowText(action_, QT_TRANSLATE_NOOP("Window", "Schritt für Schritt"));
    action_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(action_, &QAction::triggered, this, [this] {
        if (running_)
            Leave();
        else
            Start();
    });
    form_->AddWorksheetAction(action_);
    form_->Worksheet()->installEventFilter(this);
}

QString StepMode::Caption() const {
    if (!running_) return {};
    return CaptionOf(step_);
}

QString StepMode::CaptionOf(int step) const {
    if (steps_ == 0) return sentences_.value(0);
    return QStringLiteral("Schritt %1 von %2: %3")
        .arg(step)
        .arg(steps_)
        .arg(sentences_.value(step - 1));
}

QSize StepMode::LaidOutOn(QSize sheet) {
    if (!running_) return sheet;
    if (sheet != reservedFor_) {
        reservedFor_ = sheet;
        reserve_ = 0;
        int tallest = 0;
        for (int step = std::max(steps_, 1); step >= 1; --step)
            tallest = std::max(tallest, BandHeight(sheet, CaptionOf(step)));
        // A few pixels for the text's measure on the screen's resolution.
        tallest += 4;
        TaskInput whole = input_;
        whole.size = sheet;
        try {
            const WorksheetDrawing laid = LayOutWorksheet(whole);
            // Room is made only where it is needed: most sheets end high
            // enough and are drawn as they always were.
            // Neither where a band beside the work has room.
            if (laid.drawn && laid.bounds.bottom() >= sheet.height() - tallest &&
                tallest < sheet.height() && SideStrip(sheet, laid.bounds).isEmpty())
                reserve_ = tallest;
        } catch (const std::exception&) {
            // Nothing drawn, nothing to keep free.
        }
    }
    return QSize(sheet.width(), sheet.height() - reserve_);
}

void StepMode::Start() {
    const auto& shown = form_->LastSheet();
    if (running_ || !shown.refusal.isEmpty()) return;
    // The pupil's work in the practice is not thrown away without asking.
    if (PracticeMode* practice = form_->GetPracticeMode(); practice && !practice->MayLeave())
        return;
    input_ = form_->CurrentTask();
    if (!shown.facts || shown.steps < 1) {
        // A blank sheet of a method with words for it has no steps, but the
        // band says why it is blank.
        if (!MethodOf(input_.mode).blank) return;
        steps_ = 0;
        step_ = 0;
        sentences_ = QStringList{BlankWords(input_)};
    } else {
        steps_ = shown.steps;
        sentences_ = shown.facts->steps;
        step_ = 1;
    }
    running_ = true;
    reservedFor_ = QSize();
    focusBefore_ = QApplication::focusWidget();
    // The keys go to the worksheet, not to the fields, while the mode runs.
    form_->Worksheet()->setFocusPolicy(Qt::StrongFocus);
    form_->Worksheet()->setFocus(Qt::ShortcutFocusReason);
    Present();
}

void StepMode::Leave() {
    if (!running_) return;
    Stop();
    if (focusBefore_) focusBefore_->setFocus(Qt::ShortcutFocusReason);
    Present();
}

void StepMode::Stop() {
    running_ = false;
    form_->Worksheet()->setFocusPolicy(Qt::NoFocus);
}

void StepMode::Go(int step) {
    if (!running_ || steps_ == 0) return;
    step = std::clamp(step, 1, steps_);
    if (step == step_) return;
    step_ = step;
    Present();
}

void StepMode::Present() {
    try {
        form_->Refresh();
    } catch (const std::exception&) {
        // The input was drawn a moment ago, so it cannot be refused now; should
        // it be, the mode ends and the next edit redraws as always.
        Stop();
    }
}

StageView StepMode::ViewFor(const TaskInput& task) {
    if (!running_) return {};
    // A larger window or another zoom shows the same steps on a sheet of
    // another size.
    TaskInput sameSize = task.Whole();
    sameSize.size = input_.size;
    if (!(sameSize == input_)) {
        Stop();
        return {};
    }
    input_.size = task.size;
    return StageView{step_, true};
}

QImage StepMode::Shown(const Picture& picture) {
    if (!running_ || picture.image.isNull()) return picture.image;
    marked_ = picture.marked;
    QImage image = picture.image;
    if (reserve_ > 0) {
        // The stage above, the room for the band below it.
        const qreal ratio = image.devicePixelRatio();
        image = QImage((QSizeF(reservedFor_) * ratio).toSize(), picture.image.format());
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), picture.image);
    }
    // The whole sheet in sight where the band allows it, the newest step always.
    return WithBand(image, Caption(), picture.bounds, picture.marked, picture.bounds, &band_);
}

bool StepMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != box_ || !running_)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        Go(step_ + 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
        Go(step_ - 1);
        return true;
    case Qt::Key_Home:
        Go(1);
        return true;
    case Qt::Key_End:
        Go(steps_);
        return true;
    case Qt::Key_Escape:
        Leave();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace schriftlich
