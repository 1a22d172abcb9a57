#pragma once

#include <QGroupBox>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QButtonGroup;
class QPainter;
class QRadioButton;

namespace schriftlich {

// The worksheet's paint box. A paint only shows a picture: the one just
// presented, or, for every other paint (first show, uncovering), the one OnPaint
// returns.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The picture for a paint that the box did not cause itself; nothing when
    // the redraw failed, and that paint then shows white.
    std::function<std::optional<QImage>()> OnPaint;

    // Takes `picture` as the box's content and repaints the whole box with it
    // before this returns (if the box is on screen at all).
    void Present(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowPixelForPixel(QPainter& painter) const;

    QImage picture_;
    // Set while Present repaints: that paint shows the picture just presented
    // and must not ask OnPaint for another redraw.
    bool presenting_ = false;
};

// A frame holding radio items in `columns` columns, filled column by column;
// exactly one of them is selected and ItemIndex is its number, counted from 0.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& items, int columns = 1, QWidget* parent = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    QButtonGroup* Buttons() const { return buttons_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* buttons_;
};

} // namespace schriftlich
