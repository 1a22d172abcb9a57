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
        std::optional<QImage> fresh = OnPaint();
        painted = fresh.has_value();
        if (fresh) picture_ = std::move(*fresh);
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (!painted) return;
    painter.drawImage(QPoint(0, 0), picture_);
    if (!picture_.isNull()) AnnounceFirstPaint();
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
