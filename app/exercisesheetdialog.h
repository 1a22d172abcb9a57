#pragma once

#include "exercises/generate.h"
#include "exercises/sheetpdf.h"
#include "notation/country.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace schriftlich {

class TFalgebra;

// "Arbeitsblatt erstellen …": the choices of an exercise sheet, then the file it
// is saved to (and the solutions' file, when they go apart). The files are
// written whole or not at all; a failure is reported and the dialog stays open.
class ExerciseSheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExerciseSheetDialog(Mode mode, QWidget* parent = nullptr);

    // Where to save: the path, or empty when the user cancels. The default asks
    // with the file dialog.
    using PathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void SetPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }
    // Shows a failure; the default opens a warning box.
    using Reporter = std::function<void(const QString& caption, const QString& text)>;
    void SetReporter(Reporter reporter) { report_ = std::move(reporter); }

    // Presets the divisions' solutions as the window shows its division: the
    // layout, the minus signs and the answer with its remainder.
    void ShowDivisionChoice(const DivisionOptions& shown);

    // The sheet for `country`'s class, as the window's: its words, its numbers
    // and the forms its solutions offer (its first form of each method chosen,
    // Germany's as they always were); the instruction in its words while it is
    // the default.
    void SetCountry(Country country);

    // The choices as they stand; the seed is 0 when none is given.
    ExerciseOptions Options() const;
    bool SeedGiven() const;

    // The sheet as it stands: its title, tasks a page (0: as many as fit) and
    // whether the solutions go to a file of their own.
    SheetOptions Sheet() const;

    QComboBox* mode;             // in the order of Mode
    std::vector<QCheckBox*> mix; // a method's tasks mixed in, in the order of Mode
    QSpinBox* count;
    QSpinBox* digits1;
    QSpinBox* digits2;
    QSpinBox* decimals1;
    QSpinBox* decimals2;
    QComboBox* kind;
    QSpinBox* maxPeriod;      // 0: no limit
    QSpinBox* maxDecimals;    // of a repeating quotient up to its period's end; 0: no limit
    QCheckBox* roundDivisors; // divisors like 10, 20 or 100 too
    QComboBox*
        layout; // of the divisions' solutions: the country's forms, each its DivisionLayout as data
    QCheckBox* noMinus;        // the solutions' subtrahends without their minus sign
    QCheckBox* remainder;      // a quotient that does not come out with its remainder
    QCheckBox* belowOne;       // quotients below 1 too
    QSpinBox* maxResult;       // 0: no limit
    QComboBox* carry;          // in the order of CarryRule
    QComboBox* subtraction;    // the subtractions' method, in the order of SubtractionMethod
    QComboBox* multiplication; // the products' solutions: the country's forms, as data
    // The digits and decimals of a method mixed in, in the order of Mode; shown
    // while it is mixed in, preset to the sheet's when it is checked.
    struct OwnNumbers {
        QSpinBox *digits1, *digits2, *decimals1, *decimals2;
    };
    std::vector<OwnNumbers> own;
    QLineEdit* instruction;
    QCheckBox* checkSum;       // "Kontrollsumme" on each pupils' page
    QSpinBox* perPage;         // 0: as many as fit
    QCheckBox* solutionsApart; // the solutions in a file of their own
    QLineEdit* seed;
    QLineEdit* title;

    // Saves the sheet (asking where first) and closes on success.
    void accept() override;

private:
    void ModeChosen();
    // The forms of the country in the layout choices, each with its layout as data.
    void OfferForms();
    Country country_ = Country::Germany;
    // Shows the division's rows while a division is on the sheet; a title not
    // typed follows the methods.
    void MixChanged();

    // The kind follows the decimals and the remainder (whole divisions that
    // come out by default) until it is chosen; the longest period applies to
    // quotients that may repeat.
    void KindFollows();
    void PeriodApplies();

    // The rows that belong to divisions only, to subtractions only, to sheets
    // with carries, and to each method mixed in.
    std::vector<QWidget*> divisionRows_;
    std::vector<QWidget*> subtractionRows_;
    std::vector<QWidget*> multiplicationRows_;
    std::vector<QWidget*> carryRows_;
    std::vector<std::vector<QWidget*>> ownRows_;
    bool kindChosen_ = false;
    QString defaultTitle_;
    PathChooser choosePath_;
    Reporter report_;
};

// Adds "Arbeitsblatt erstellen …" to the window's worksheet actions; it opens
// the dialog with the window's current mode.
void AddSheetAction(TFalgebra* window);

} // namespace schriftlich
