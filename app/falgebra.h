#pragma once

#include "app/controls.h"
#include "redraw/redraw.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;

namespace schriftlich {

class PracticeMode;
class StepMode;

// The one window: two operand fields and the mode choice in a grey bar, the
// worksheet of the current mode below it, redrawn in full on every change.
class TFalgebra : public QWidget {
    Q_OBJECT
public:
    explicit TFalgebra(QWidget* parent = nullptr);

    // The window's parts by their roles, for the features built around it.
    QLineEdit* FirstField() const { return E57; }
    QLineEdit* SecondField() const { return E58; }
    TPaintBox* Worksheet() const { return PB8; }
    TRadioGroup* ModeChoice() const { return RG1; }
    QLabel* Title() const { return L41; }
    QLabel* FirstCaption() const { return L17; }
    QLabel* SecondCaption() const { return L20; }
    QLabel* LengthHint() const { return K13; }
    // The line under the fields that says why the input is not accepted;
    // hidden while it is.
    QLabel* RefusalLine() const { return refusalLine_; }
    QWidget* Bar() const { return P33; }

    // The chosen method.
    Mode CurrentMode() const;
    // The worksheet the fields and choices ask for, on the whole sheet of the
    // paint box: what the outputs draw and the redraw starts from.
    TaskInput CurrentTask() const;
    // Redraws the worksheet from the fields as they are now and shows it.
    void Refresh();
    // How subtractions are written; a subtraction on show is redrawn.
    void SetSubtractionMethod(SubtractionMethod method);
    SubtractionMethod SubtractionChoice() const { return subtraction_; }

    // Whose classroom the worksheet is written for. Another country brings its
    // forms as last chosen there (its defaults the first time), told by
    // countryChanged before the worksheet is redrawn.
    Country CountryChoice() const { return country_; }
    // A number of the methods' table as the country writes it: "145.8" in the US.
    QString Operand(const QString& number) const;
    void SetCountry(Country country);

    // How divisions are written down. Setting another choice redraws, and a
    // refused operand is reported as after an edit.
    const DivisionOptions& DivisionChoice() const { return division_; }
    void SetDivisionChoice(const DivisionOptions& options);
    // How multiplications are written down, likewise.
    const MultiplicationOptions& MultiplicationChoice() const { return multiplication_; }
    void SetMultiplicationChoice(const MultiplicationOptions& options);

    // Told of every refusal the line under the fields shows (once per input):
    // caption and text of the report. Typing is never interrupted: the line
    // is all the user sees, and the worksheet greys the last accepted sheet.
    using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // Puts `action` into the worksheet's context menu and makes its shortcut work
    // wherever the focus is in the window. Features beyond the worksheet itself
    // are reached this way; without any, the worksheet has no context menu.
    void AddWorksheetAction(QAction* action);

    // What the last redraw showed: its facts and number of steps (none for a
    // blank sheet), or the report of the error that refused its input.
    struct SheetShown {
        std::optional<WorksheetFacts> facts;
        int steps = 0;
        QString refusal;
    };
    const SheetShown& LastSheet() const { return lastSheet_; }
    StepMode* GetStepMode() const { return stepMode_; }

    // The worksheet's zoom: 1 shows a sheet pixel per screen pixel (at the
    // screen's ratio); a zoomed sheet is laid out on the paint box's size
    // divided by the zoom and drawn at the screen's resolution times it.
    qreal Zoom() const { return zoom_; }
    void SetZoom(qreal zoom);
    // One zoom level up (`steps` > 0) or down, within the levels offered.
    void ZoomBy(int steps);
    // The largest level at which the whole current sheet fits the paint box.
    void FitZoom();
    static constexpr qreal kMinZoom = 0.5;
    static constexpr qreal kMaxZoom = 4.0;
    // The sheet the worksheet is laid out on: the paint box at this zoom.
    QSize SheetSize() const;

    // Sets every text anew in the language installed now.
    void RetranslateWindow();
    PracticeMode* GetPracticeMode() const { return practice_; }

signals:
    void zoomChanged(qreal zoom);
    void countryChanged(Country country);
    // Once per redraw, when it has run (also when it failed); `fromPaint` when a
    // paint of PB8 asked for it.
    void redrawn(bool fromPaint);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls keep the names the window was designed with:
    QWidget* P7;                // outer container, fills the window
    QWidget* gleichungx;        // container inside P7
    QWidget* schrimul;          // container inside gleichungx: the bar and the worksheet
    QWidget* P33;               // the grey bar at the top
    QLabel* L41;                // title naming the current method
    QLabel* L17;                // caption of the first field
    QLabel* L20;                // caption of the second field
    QLineEdit* E57;             // first operand
    QLineEdit* E58;             // second operand
    TPaintBox* PB8;             // the worksheet
    QLabel* K13;                // hint on the length of the numbers
    TRadioGroup* RG1 = nullptr; // the method, in the order of Mode

    // The repaint entry: every redraw goes through here. Draws the worksheet of
    // the chosen method and returns its picture; a paint of PB8 (sender PB8)
    // shows it itself, every other request has it shown at once.
    QImage PB8P(QObject* sender);
    // The method switch: title and default operands of the chosen method, then a
    // redraw.
    void RG1Click(QObject* sender);

    void CreateStoredLayout();
    QImage DrawCurrent();

    // Event boundaries: nothing thrown by a handler goes past them.
    void FieldChanged(QObject* sender);
    void ModeToggled();
    std::optional<QImage> PaintRequested();

    void Report(const std::exception& error);
    void ShowReport(const QString& message);
    void ClearRefusal();
    void ArrangeBar();
    // The title line for the method and the numbers in the fields.
    void UpdateTitle();

    ErrorReporter reporter_;
    SheetShown lastSheet_;
    StepMode* stepMode_ = nullptr;
    PracticeMode* practice_ = nullptr;
    DivisionOptions division_;
    MultiplicationOptions multiplication_;
    std::optional<TaskInput> lastReported_;
    bool shown_ = false;
    SubtractionMethod subtraction_ = SubtractionMethod::Unbundle;
    Country country_ = Country::Germany;
    QLabel* refusalLine_;
    QImage accepted_; // the last sheet shown for an accepted input
    qreal zoom_ = 1;
    int wheel_ = 0; // the Ctrl+wheel turn not yet taken as a zoom step
};

// The title line for `task`: "Schriftliche Division zweier natürlicher Zahlen",
// "Schriftliche Division mit Kommazahlen", … (German source texts).
QByteArray TitleOf(const TaskInput& task);
// The mode choice's label of `mode` (German source text).
QByteArray LabelOf(Mode mode);

} // namespace schriftlich
