#include "app/stepmode.h"

#include "app/falgebra.h"
#include "drawing/wrappedtext.h"
#include "redraw/methods.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <exception>

namespace schriftlich {

namespace {
// The band is read from the back of a classroom: large, bold, white on dark.
constexpr int kBandTextPixels = 24;
constexpr int kBandPadding = 12;
constexpr QRgb kBandColour = 0x1F3A68;
} // namespace

StepMode::StepMode(TFalgebra* form)
    : QObject(form), form_(form), box_(form->Worksheet()),
      action_(new QAction(QStringLiteral("Schritt für Schritt"), form)) {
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
    if (steps_ == 0) return sentences_.value(0);
    return QStringLiteral("Schritt %1 von %2: %3")
        .arg(step_)
        .arg(steps_)
        .arg(sentences_.value(step_ - 1));
}

void StepMode::Start() {
    const auto& shown = form_->LastSheet();
    if (running_ || !shown.refusal.isEmpty()) return;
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

StageView StepMode::ViewFor(const Task& task) {
    if (!running_) return {};
    if (!(task.Whole() == input_)) {
        Stop();
        return {};
    }
    return StageView{step_, true};
}

QImage StepMode::Shown(const Picture& picture) const {
    if (!running_ || picture.image.isNull()) return picture.image;
    QImage image = picture.image;
    QPainter painter(&image);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(kBandTextPixels);
    font.setBold(true);
    painter.setFont(font);
    // In worksheet pixels: on a scaled screen the image has more device pixels.
    const QSize sheet = image.deviceIndependentSize().toSize();
    const QRect room(kBandPadding, 0, sheet.width() - 2 * kBandPadding, sheet.height());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;
    const QRect needed = painter.boundingRect(room, flags, Caption());
    const int height = needed.height() + 2 * kBandPadding;
    // At the bottom, where a worksheet rarely reaches; at the top when the
    // newest step would lie under it there.
    QRect band(0, sheet.height() - height, sheet.width(), height);
    const QRect top(0, 0, sheet.width(), height);
    if (band.intersects(picture.marked) && !top.intersects(picture.marked)) band = top;
    painter.fillRect(band, QColor::fromRgb(kBandColour));
    // As drawText(…, flags, …) would, with the glyphs copied where they can be:
    // at large device pixel ratios Qt fills these large letters afresh each time.
    DrawWrappedText(painter,
                    band.adjusted(kBandPadding, kBandPadding, -kBandPadding, -kBandPadding),
                    Caption(), font, Qt::white);
    return image;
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
