#include "app/controls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <cstdio>

namespace schriftlich {

namespace {

// Lets a script time the start-up: one line on stderr once the first worksheet
// is on screen, only when asked for through the environment.
void AnnounceFirstPaint() {
    static bool announced = false;
    if (announced) return;
    announced = true;
    if (qEnvironmentVariableIntValue("SCHRIFTLICH_PROBE_FIRST_PAINT") == 1) {
        std::fputs("schriftlich: first worksheet painted\n", stderr);
        std::fflush(stderr);
    }
}

} // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here, white where there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Present(const QImage& picture) {
    picture_ = picture;
    // Shown at once and in one piece.
    presenting_ = true;
    repaint();
    presenting_ = false;
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    bool painted = true;
    if (!presenting_ && OnPaint) {
        // Drawn anew: the picture before is let go first, so that the new one is
        // drawn into its pixels instead of fresh memory. Should no picture come,
        // the box shows white, as it always has.
        picture_ = QImage();
        std::optional<QImage> fresh = OnPaint();
        painted = fresh.has_value();
        if (fresh) picture_ = std::move(*fresh);
    }
    QPainter painter(this);
    // The picture is opaque: white is needed only where it does not reach.
    const QRect covered =
        painted ? QRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize()) : QRect();
    if (!covered.contains(event->rect())) painter.fillRect(event->rect(), Qt::white);
    if (!painted) return;
    if (!ShowPixelForPixel(painter)) painter.drawImage(QPoint(0, 0), picture_);
    if (!picture_.isNull()) AnnounceFirstPaint();
}

// The picture holds the screen's pixels: it is copied onto them as it is, at the
// whole device pixel where Qt would place it (the box's position rounded).
// Qt itself would take its path for scaled images, which gives the same pixels
// and at a device pixel ratio of 3 costs ten times a whole redraw. Only at
// ratios and positions that are exact binary fractions, where that rounding is
// certain; elsewhere Qt draws.
bool TPaintBox::ShowPixelForPixel(QPainter& painter) const {
    const qreal ratio = picture_.devicePixelRatio();
    const QTransform toDevice = painter.deviceTransform();
    const auto exact = [](qreal v) { return v * 256 == std::floor(v * 256); };
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio ||
        toDevice.m22() != ratio || !exact(ratio) || !exact(toDevice.dx()) || !exact(toDevice.dy()))
        return false;
    // The same pixels at a ratio of 1, without a copy.
    const QImage pixels(picture_.constBits(), picture_.width(), picture_.height(),
                        picture_.bytesPerLine(), picture_.format());
    painter.save();
    painter.setWorldTransform(toDevice.inverted(), true);
    painter.drawImage(QPoint(qRound(toDevice.dx()), qRound(toDevice.dy())), pixels);
    painter.restore();
    return true;
}

TRadioGroup::TRadioGroup(const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    const int count = static_cast<int>(items.size());
    const int rows = columns > 1 ? (count + columns - 1) / columns : count;
    auto* grid = new QGridLayout(this);
    for (int index = 0; index < count; ++index) {
        auto* item = new QRadioButton(items[index], this);
        buttons_->addButton(item, index);
        grid->addWidget(item, index % rows, index / rows);
    }
}

void TRadioGroup::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    // The style fills its frame a shade darker than the window's colour; the
    // group shows the grey of the bar it stands on, like the labels, so inside
    // its outline the frame is filled again with that grey.
    constexpr int kOutline = 2;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    QPainter painter(this);
    painter.fillRect(frame.adjusted(kOutline, kOutline, -kOutline, -kOutline),
                     palette().color(QPalette::Window));
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* item = buttons_->button(index)) item->setChecked(true);
}

QRadioButton* TRadioGroup::Item(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

} // namespace schriftlich
