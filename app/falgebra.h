#pragma once

#include "app/controls.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace schriftlich {

enum class Mode;

// The one window: two operand fields and the mode choice in a grey bar, the
// worksheet of the current mode below it, redrawn in full on every change.
class TFalgebra : public QWidget {
    Q_OBJECT
public:
    explicit TFalgebra(QWidget* parent = nullptr);

    QWidget* P7;         // outer container, fills the window
    QWidget* gleichungx; // container inside P7
    QWidget* schrimul;   // container inside gleichungx: the bar and the worksheet
    QWidget* P33;        // the grey bar at the top
    QLabel* L41;         // title naming the current mode
    QLabel* L17;         // caption of the first field
    QLabel* L20;         // caption of the second field
    QLineEdit* E57;      // first operand
    QLineEdit* E58;      // second operand
    TPaintBox* PB8;      // the worksheet
    QLabel* K13;         // hint on the length of the numbers
    TRadioGroup* RG1;    // the mode: 0 Multiplikation, 1 Division

    // The repaint entry: every redraw goes through here.
    void PB8P(QObject* sender);
    // The division worksheet.
    void PB9Paint();
    // The mode switch: title and default operands of the selected mode, then a
    // redraw.
    void RG1Click(QObject* sender);

    // Shows an error to the user: caption and text of the report. The default
    // opens a modal stop box with an OK button.
    using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // Redraws run so far, and how many of them a paint of PB8 ran.
    int RedrawCount() const { return redraws_; }
    int PaintRedrawCount() const { return paintRedraws_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The operands and mode a redraw read, to recognise a refused input again.
    struct Input {
        int mode;
        QString text1;
        QString text2;
        bool operator==(const Input&) const = default;
    };

    void CreateStoredLayout();
    void RunRedraw(Mode mode);
    Input CurrentInput() const;

    // Event boundaries: nothing thrown by a handler goes past them.
    void FieldChanged(QObject* sender);
    void ModeToggled();
    bool PaintRequested();

    void Report(const std::exception& error);
    void ShowReport(const QString& message);

    ErrorReporter reporter_;
    std::optional<Input> lastReported_;
    bool shown_ = false;
    int redraws_ = 0;
    int paintRedraws_ = 0;
    bool inPaint_ = false;
};

} // namespace schriftlich
