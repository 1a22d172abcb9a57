#pragma once

#include <QGroupBox>
#include <QImage>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace schriftlich {

// The worksheet's paint box. It shows the last presented picture. A paint that
// the box asks for itself, because a picture was just presented, only shows that
// picture; every other paint (first show, uncovering) first asks OnPaint for a
// fresh one.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Runs a redraw for a paint that the box did not cause itself. Returns false
    // when the redraw failed; that paint then shows white.
    std::function<bool()> OnPaint;

    // Takes `picture` as the box's content. Outside a paint the whole box is
    // repainted with it before this returns (if the box is on screen at all);
    // inside OnPaint the running paint shows it.
    void Present(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool inPaint_ = false;
    bool presenting_ = false;
};

// A frame holding radio items in one column; exactly one of them is selected
// and ItemIndex is its number, counted from 0.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& items, QWidget* parent = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    QButtonGroup* Buttons() const { return buttons_; }

private:
    QButtonGroup* buttons_;
};

} // namespace schriftlich
