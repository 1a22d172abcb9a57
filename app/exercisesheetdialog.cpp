/*
 * Asks for everything an exercise sheet needs and writes it as one PDF, or as two when the
 * solutions go apart. The widgets hold the state: Options and Sheet read them afresh on each call,
 * and the handlers for method, mix and division kind use Options to decide which rows show and
 * which defaults follow. A change of method runs ModeChosen, which ends in MixChanged; changed
 * decimals or the remainder box run KindFollows, which ends in PeriodApplies. On accept the tasks
 * are generated and drawn first, then the paths are asked for, and the files are written last.
 */
#include "app/exercisesheetdialog.h"

#include "exercises/sheetwords.h"
#include "redraw/countries.h"

#include "app/falgebra.h"
#include "app/language.h"

#include "app/exportactions.h"
#include "division/kind.h"
#include "exercises/sheetpdf.h"
#include "output/filewrite.h"
#include "output/writereason.h"
#include "redraw/methods.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <optional>

namespace schriftlich {

namespace {

QString Caption() {
    return QCoreApplication::translate("Window", "Übungsblatt erstellen");
}

// The range is set before the value because a spin box clamps a value to the range it has at that
// moment, which is 0 to 99 at first. The box has no parent yet; the layout it is put into gives it
// one.
QSpinBox* Spin(int low, int high, int value) {
    auto* spin = new QSpinBox;
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

// A pair of spin boxes in one row: "3 : 2".
QWidget* Pair(QSpinBox* first, QSpinBox* second) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(new QLabel(QStringLiteral(":")));
    layout->addWidget(second);
    // Takes up the spare width, so that both boxes stay together at the left.
    layout->addStretch();
    return row;
}

} // namespace

// Creates all fields first, then the rows, then the connections. The handlers call Options, which
// reads nearly every field, so none of them may run before the fields exist.
ExerciseSheetDialog::ExerciseSheetDialog(Mode initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Caption());
    mode = new QComboBox;
    auto* mixRow = new QWidget;
    auto* mixLayout = new QHBoxLayout(mixRow);
    mixLayout->setContentsMargins(0, 0, 0, 0);
    // Entries and mix boxes are added in the order of Methods(), and the rest of the dialog casts
    // their index to Mode and back. Both orders must therefore stay the same.
    for (const Method& method : Methods()) {
        mode->addItem(WindowText(LabelOf(method.mode)));
        mix.push_back(new QCheckBox(WindowText(LabelOf(method.mode))));
        mixLayout->addWidget(mix.back());
        connect(mix.back(), &QCheckBox::toggled, this, [this] { MixChanged(); });
    }
    mixLayout->addStretch();
    const ExerciseOptions defaults = DefaultOptions(initial);
    count = Spin(kMinTasks, kMaxTasks, defaults.count);
    digits1 = Spin(kMinNumberDigits, kMaxNumberDigits, defaults.digits1);
    digits2 = Spin(kMinNumberDigits, kMaxNumberDigits, defaults.digits2);
    decimals1 = Spin(0, kMaxNumberDigits, 0);
    decimals2 = Spin(0, kMaxNumberDigits, 0);
    // In the order of DivisionKind.
    kind = new QComboBox;
    for (const DivisionKindName& name : DivisionKinds())
        kind->addItem(WindowText(LowerLayerText(name.label)));
    kind->setCurrentIndex(static_cast<int>(DivisionKind::Exact));
    // A spin box shows its special text at its minimum, so 0 reads as "no limit" here, and
    // likewise in the boxes for the decimals and the largest result.
    maxPeriod = Spin(0, kLongestPeriodBar, kDefaultMaxPeriod);
    maxPeriod->setSpecialValueText(QCoreApplication::translate("Window", "ohne Grenze"));
    maxPeriod->setSuffix(QCoreApplication::translate("Window", " Stellen"));
    maxDecimals = Spin(0, kDivisionStepLimit, kDefaultMaxDecimals);
    maxDecimals->setSpecialValueText(QCoreApplication::translate("Window", "ohne Grenze"));
    maxDecimals->setPrefix(QCoreApplication::translate("Window", "höchstens "));
    roundDivisors =
        new QCheckBox(QCoreApplication::translate("Window", "auch Divisoren wie 10, 20 oder 100"));
    // The country's forms, each with its layout as data.
    layout = new QComboBox;
    noMinus =
        new QCheckBox(QCoreApplication::translate("Window", "Subtrahenden ohne Minuszeichen"));
    remainder =
        new QCheckBox(QCoreApplication::translate("Window", "Ergebnis mit Rest statt mit Komma"));
    belowOne = new QCheckBox(
        QCoreApplication::translate("Window", "auch Ergebnisse unter 1 (wie 19 : 79)"));
    maxResult = Spin(0, 999999999, 0);
    maxResult->setSpecialValueText(QCoreApplication::translate("Window", "ohne Grenze"));
    // In the order of CarryRule.
    carry = new QComboBox;
    carry->addItems({QCoreApplication::translate("Window", "beliebig"),
                     QCoreApplication::translate("Window", "ohne Übertrag"),
                     QCoreApplication::translate("Window", "mit Übertrag"),
                     QCoreApplication::translate("Window", "Entbündeln über eine Null")});
    // In the order of SubtractionMethod.
    subtraction = new QComboBox;
    subtraction->addItems({QCoreApplication::translate("Window", "Abziehen mit Entbündeln"),
                           QCoreApplication::translate("Window", "Ergänzen mit Erweitern")});
    multiplication = new QComboBox;
    // Fills the two form lists for the current country; it has to come before the defaults are
    // looked up in them. The lookup goes by the stored layout value, since a form's row depends on
    // what the country offers.
    OfferForms();
    layout->setCurrentIndex(layout->findData(static_cast<int>(defaults.layout)));
    multiplication->setCurrentIndex(
        multiplication->findData(static_cast<int>(defaults.multiplicationLayout)));
    // Every method gets its own set of numbers, the chosen one too, so that the index into `own`
    // is the Mode. Only the sets of methods mixed in are shown and read.
    for (size_t i = 0; i < Methods().size(); ++i)
        own.push_back({Spin(kMinNumberDigits, kMaxNumberDigits, defaults.digits1),
                       Spin(kMinNumberDigits, kMaxNumberDigits, defaults.digits2),
                       Spin(0, kMaxNumberDigits, 0), Spin(0, kMaxNumberDigits, 0)});
    instruction = new QLineEdit(kDefaultInstruction);
    checkSum = new QCheckBox(QCoreApplication::translate(
        "Window", "Kontrollsumme auf jeder Seite (Summe der Ergebnisse)"));
    perPage = Spin(0, kMaxPerPage, 0);
    perPage->setSpecialValueText(QCoreApplication::translate("Window", "so viele, wie passen"));
    solutionsApart =
        new QCheckBox(QCoreApplication::translate("Window", "Lösungen in eine eigene Datei"));
    seed = new QLineEdit;
    seed->setPlaceholderText(QCoreApplication::translate("Window", "leer: eine neue Nummer"));
    // Lets through an empty text or up to 20 digits, the length of the largest 64-bit number. Some
    // 20-digit texts are still too large, such as 99999999999999999999, so accept checks the value
    // again.
    seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seed));
    title = new QLineEdit;
    // Wide enough for the default titles and the seed's hint.
    const int textWidth =
        fontMetrics().horizontalAdvance(QStringLiteral("Schriftliche Multiplikation")) * 3 / 2;
    title->setMinimumWidth(textWidth);
    seed->setMinimumWidth(textWidth);

    auto* form = new QFormLayout;
    // Adds a row that applies to divisions only and remembers its label and field, so that
    // MixChanged can hide both. The label is made here because addRow with a plain text would not
    // hand back the label it creates.
    const auto divisionRow = [this, form](const QString& label, QWidget* field) {
        auto* name = new QLabel(label);
        form->addRow(name, field);
        divisionRows_.insert(divisionRows_.end(), {name, field});
    };
    form->addRow(QCoreApplication::translate("Window", "Rechenart:"), mode);
    form->addRow(QCoreApplication::translate("Window", "Gemischt mit:"), mixRow);
    form->addRow(QCoreApplication::translate("Window", "Anzahl der Aufgaben:"), count);
    form->addRow(QCoreApplication::translate("Window", "Stellen der Zahlen:"),
                 Pair(digits1, digits2));
    form->addRow(QCoreApplication::translate("Window", "Nachkommastellen:"),
                 Pair(decimals1, decimals2));
    // Two rows for each method, in the order of `own`, so that MixChanged can show or hide all
    // four widgets of a method by its index.
    for (size_t i = 0; i < own.size(); ++i) {
        const QString method = WindowText(LabelOf(static_cast<Mode>(i)));
        auto* digitsName =
            new QLabel(QCoreApplication::translate("Window", "Stellen bei %1:").arg(method));
        auto* digitsField = Pair(own[i].digits1, own[i].digits2);
        auto* decimalsName = new QLabel(
            QCoreApplication::translate("Window", "Nachkommastellen bei %1:").arg(method));
        auto* decimalsField = Pair(own[i].decimals1, own[i].decimals2);
        form->addRow(digitsName, digitsField);
        form->addRow(decimalsName, decimalsField);
        ownRows_.push_back({digitsName, digitsField, decimalsName, decimalsField});
    }
    form->addRow(QCoreApplication::translate("Window", "Größtes Ergebnis:"), maxResult);
    {
        // Divisions alone have no carries to choose.
        auto* name = new QLabel(QCoreApplication::translate("Window", "Überträge:"));
        form->addRow(name, carry);
        carryRows_ = {name, carry};
    }
    {
        auto* name = new QLabel(QCoreApplication::translate("Window", "Subtraktion als:"));
        form->addRow(name, subtraction);
        subtractionRows_ = {name, subtraction};
    }
    {
        auto* name = new QLabel(QCoreApplication::translate("Window", "Multiplikation als:"));
        form->addRow(name, multiplication);
        multiplicationRows_ = {name, multiplication};
    }
    divisionRow(QCoreApplication::translate("Window", "Ergebnis:"), kind);
    divisionRow(QCoreApplication::translate("Window", "Längste Periode:"), maxPeriod);
    divisionRow(QCoreApplication::translate("Window", "Nachkommastellen bis Periodenende:"),
                maxDecimals);
    divisionRow(QString(), roundDivisors);
    divisionRow(QCoreApplication::translate("Window", "Lösungen als:"), layout);
    divisionRow(QString(), noMinus);
    divisionRow(QString(), remainder);
    divisionRow(QString(), belowOne);
    form->addRow(QCoreApplication::translate("Window", "Arbeitsauftrag:"), instruction);
    form->addRow(QString(), checkSum);
    form->addRow(QCoreApplication::translate("Window", "Aufgaben je Seite:"), perPage);
    form->addRow(QString(), solutionsApart);
    form->addRow(QCoreApplication::translate("Window", "Nummer des Blatts:"), seed);
    form->addRow(QCoreApplication::translate("Window", "Überschrift:"), title);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QCoreApplication::translate("Window", "Speichern …"),
                       QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("Window", "Abbrechen"),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExerciseSheetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExerciseSheetDialog::reject);

    // From here to the end of the constructor `layout` names this box layout and hides the member
    // of the same name, the choice of division form used above.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Accept asks for each path through this function; an empty answer means that the user
    // cancelled.
    choosePath_ = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("Window", "Arbeitsblatt speichern"), suggested,
            QCoreApplication::translate("Window", "PDF-Dateien (*.pdf)"));
    };
    report_ = [this](const QString& caption, const QString& text) {
        QMessageBox::warning(this, caption, text);
    };

    // Set before the signal is connected and followed by a direct call: the first method is
    // already current once the list is filled, so choosing it again would send no signal and the
    // rows would stay unsorted.
    mode->setCurrentIndex(static_cast<int>(initial));
    ModeChosen();
    connect(mode, &QComboBox::currentIndexChanged, this, [this] { ModeChosen(); });
    // Chosen by the user (not by KindFollows), the kind stays.
    connect(kind, &QComboBox::activated, this, [this] {
        // Not cleared when the method or the decimals change later: from now on KindFollows leaves
        // the kind alone and only updates the period fields.
        kindChosen_ = true;
        KindFollows();
    });
    // The sheet's decimals and the division's own ones are watched, because a division may take
    // its numbers from either. The other methods' own decimals have no say in the kind.
    for (QSpinBox* decimals : {decimals1, decimals2, own[int(Mode::Division)].decimals1,
                               own[int(Mode::Division)].decimals2})
        connect(decimals, &QSpinBox::valueChanged, this, [this] { KindFollows(); });
    connect(remainder, &QCheckBox::toggled, this, [this] { KindFollows(); });
    connect(kind, &QComboBox::currentIndexChanged, this, [this] { PeriodApplies(); });
    // A longer period than the decimals to its end could never be drawn: the
    // decimals follow the period up.
    connect(maxPeriod, &QSpinBox::valueChanged, this, [this](int period) {
        // With 6 decimals, a period of 8 raises them to 8. Decimals of 0 mean no limit and stay as
        // they are.
        if (maxDecimals->value() != 0 && maxDecimals->value() < period)
            maxDecimals->setValue(period);
    });
    // ModeChosen set the decimals before their signals were connected, so the kind is brought into
    // line once here.
    KindFollows();
}

// Picks the kind of division that suits the numbers, as long as the user has not picked one.
// Decimals of 1 : 0 or a ticked remainder box give Any; 0 : 0 without a remainder gives Exact.
void ExerciseSheetDialog::KindFollows() {
    const ExerciseOptions division = Options().PartFor(Mode::Division);
    if (!kindChosen_) {
        const bool decimals = division.decimals1 > 0 || division.decimals2 > 0;
        kind->setCurrentIndex(static_cast<int>(
            decimals || remainder->isChecked() ? DivisionKind::Any : DivisionKind::Exact));
    }
    // Called directly because the kind may keep its index while the remainder box changed, and
    // then no signal would bring the period fields up to date.
    PeriodApplies();
}

// Limits on the period matter only where a quotient may repeat: for the kinds Any and Repeating,
// and not when the result is written with a remainder. Options relies on the enabled state set
// here to tell whether the limits count.
void ExerciseSheetDialog::PeriodApplies() {
    const auto chosen = static_cast<DivisionKind>(kind->currentIndex());
    const bool repeats = !remainder->isChecked() &&
                         (chosen == DivisionKind::Any || chosen == DivisionKind::Repeating);
    maxPeriod->setEnabled(repeats);
    maxDecimals->setEnabled(repeats);
}

// Puts the method's default digits and decimals in place of whatever the fields held; the number
// of tasks stays. The mix box of the chosen method is hidden but keeps its tick, so it is back as
// it was when another method is chosen.
void ExerciseSheetDialog::ModeChosen() {
    const Mode chosen = static_cast<Mode>(mode->currentIndex());
    const ExerciseOptions defaults = DefaultOptions(chosen);
    digits1->setValue(defaults.digits1);
    digits2->setValue(defaults.digits2);
    decimals1->setValue(defaults.decimals1);
    decimals2->setValue(defaults.decimals2);
    // The chosen method is no mix of its own.
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i]->setVisible(static_cast<int>(i) != mode->currentIndex());
    MixChanged();
}

// Brings the rows and the title into line with the methods on the sheet. It runs after each change
// of method, mix or country.
void ExerciseSheetDialog::MixChanged() {
    const ExerciseOptions options = Options();
    for (QWidget* row : divisionRows_)
        row->setVisible(options.Has(Mode::Division));
    for (QWidget* row : subtractionRows_)
        row->setVisible(options.Has(Mode::Subtraction));
    for (QWidget* row : multiplicationRows_)
        row->setVisible(options.Has(Mode::Multiplication));
    for (QWidget* row : carryRows_)
        row->setVisible(options.mode != Mode::Division || !options.mix.empty());
    // A method mixed in starts from the sheet's numbers.
    for (size_t i = 0; i < own.size(); ++i) {
        // The chosen method may still have a ticked, hidden mix box, so the tick alone does not
        // make it mixed in.
        const bool mixed = static_cast<int>(i) != mode->currentIndex() && mix[i]->isChecked();
        // Rows still hidden show that the method has only just been mixed in. Without this test,
        // ticking another box would overwrite numbers the user has set for this one. The question
        // is put relative to the dialog, because before the dialog is shown isVisible would be
        // false for every row.
        if (mixed && !ownRows_[i].front()->isVisibleTo(this)) {
            own[i].digits1->setValue(digits1->value());
            own[i].digits2->setValue(digits2->value());
            own[i].decimals1->setValue(decimals1->value());
            own[i].decimals2->setValue(decimals2->value());
        }
        for (QWidget* row : ownRows_[i])
            row->setVisible(mixed);
    }
    // A title the user has not changed follows the methods.
    if (title->text() == defaultTitle_) {
        title->setText(DefaultTitle(options));
        // Shown from its start, not scrolled to its end.
        title->setCursorPosition(0);
    }
    // Renewed even when the title was kept: a title of the user's own stays until it equals the
    // current default, and from then on it follows again.
    defaultTitle_ = DefaultTitle(options);
}

// Gathers the choices that shape the tasks. It starts from the method's defaults, so a field whose
// row does not apply leaves the default value in place.
ExerciseOptions ExerciseSheetDialog::Options() const {
    ExerciseOptions options = DefaultOptions(static_cast<Mode>(mode->currentIndex()));
    for (size_t i = 0; i < mix.size(); ++i)
        if (static_cast<int>(i) != mode->currentIndex() && mix[i]->isChecked())
            options.mix.push_back(static_cast<Mode>(i));
    options.count = count->value();
    options.digits1 = digits1->value();
    options.digits2 = digits2->value();
    options.decimals1 = decimals1->value();
    options.decimals2 = decimals2->value();
    // A method mixed in whose numbers differ from the sheet's has its own.
    for (const Mode method : options.mix) {
        const OwnNumbers& numbers = own[static_cast<int>(method)];
        const std::pair digits{numbers.digits1->value(), numbers.digits2->value()};
        const std::pair decimals{numbers.decimals1->value(), numbers.decimals2->value()};
        // Digits and decimals are compared separately. On a sheet of 3 : 2 digits, a mixed-in
        // method with 3 : 1 gets an entry for its digits, and none for its decimals if those are
        // the same.
        if (digits != std::pair{options.digits1, options.digits2})
            options.digitsOf[method] = digits;
        if (decimals != std::pair{options.decimals1, options.decimals2})
            options.decimalsOf[method] = decimals;
    }
    options.maxResult = maxResult->value();
    // The same condition as for showing the carry row in MixChanged; a rule left over in the
    // hidden field must not reach a sheet of divisions alone.
    if (options.mode != Mode::Division || !options.mix.empty())
        options.carry = static_cast<CarryRule>(carry->currentIndex());
    if (options.Has(Mode::Subtraction))
        options.subtraction = static_cast<SubtractionMethod>(subtraction->currentIndex());
    // Read from the entry's data, not its row, because the list changes with the country. The
    // carry and subtraction lists are fixed, so there the row is the value.
    if (options.Has(Mode::Multiplication))
        options.multiplicationLayout =
            static_cast<MultiplicationLayout>(multiplication->currentData().toInt());
    if (options.Has(Mode::Division)) {
        options.kind = static_cast<DivisionKind>(kind->currentIndex());
        options.maxPeriod = maxPeriod->value();
        options.roundDivisors = roundDivisors->isChecked();
        options.layout = static_cast<DivisionLayout>(layout->currentData().toInt());
        // This box and the one for results below 1 are worded the opposite way round to their
        // options, hence the negations.
        options.minus = !noMinus->isChecked();
        options.remainder = remainder->isChecked();
        options.quotientFromOne = !belowOne->isChecked();
        options.maxDecimals = maxDecimals->value();
        // Disabled fields keep showing their last numbers. Both limits are passed as 0, no limit,
        // so that those numbers do not restrict divisions they are not meant for.
        if (!maxPeriod->isEnabled()) options.maxPeriod = options.maxDecimals = 0;
    }
    // An empty text and a number out of range both become 0, which is also a valid number for a
    // sheet. Accept therefore looks at the text itself to tell these cases apart.
    options.seed = ParseSeed(seed->text()).value_or(0);
    options.country = country_;
    return options;
}

// Refills both form lists for the current country, with the layout value as each entry's data.
// Clearing drops the earlier selection and the first form added becomes the current one, so a
// caller that wants another form must select it afterwards.
void ExerciseSheetDialog::OfferForms() {
    const CountryForms& forms = FormsOf(country_);
    layout->clear();
    for (const NamedForm<DivisionLayout>& form : forms.division)
        layout->addItem(WindowText(LowerLayerText(NameOf(form.layout).label)),
                        static_cast<int>(form.layout));
    multiplication->clear();
    for (const NamedForm<MultiplicationLayout>& form : forms.multiplication)
        multiplication->addItem(WindowText(LowerLayerText(NameOf(form.layout).label)),
                                static_cast<int>(form.layout));
}

// Switches the sheet to another country's forms and words. For the same country nothing happens,
// so the selected forms survive.
void ExerciseSheetDialog::SetCountry(Country country) {
    if (country == country_) return;
    // Compared with the old country's wording, so this must come before country_ changes. Only an
    // untouched instruction is replaced below; one the user wrote stays.
    const bool defaultInstruction =
        instruction->text() == sheet_words::Instruction(Words(country_));
    country_ = country;
    OfferForms();
    const CountryForms& forms = FormsOf(country);
    subtraction->setCurrentIndex(static_cast<int>(forms.subtraction));
    if (defaultInstruction) instruction->setText(sheet_words::Instruction(Words(country)));
    // The default title is worked out from the options, which carry the country, so it is renewed
    // here as well.
    MixChanged();
}

// Takes over the division form shown in the window. Call it after SetCountry, which refills the
// list of forms and would drop the selection made here.
void ExerciseSheetDialog::ShowDivisionChoice(const DivisionOptions& shown) {
    // A form the solutions do not offer leaves the choice as it is.
    if (const int index = layout->findData(static_cast<int>(shown.layout)); index >= 0)
        layout->setCurrentIndex(index);
    noMinus->setChecked(!shown.minus);
    remainder->setChecked(shown.remainder);
}

SheetOptions ExerciseSheetDialog::Sheet() const {
    SheetOptions sheet;
    sheet.title = title->text();
    sheet.perPage = perPage->value();
    sheet.instruction = instruction->text();
    sheet.checkSum = checkSum->isChecked();
    sheet.separateSolutions = solutionsApart->isChecked();
    return sheet;
}

// Tests the text and not the number, because 0 is a number the user may give.
bool ExerciseSheetDialog::SeedGiven() const {
    return !seed->text().isEmpty();
}

// Makes the sheet and closes the dialog only when everything has been saved. Each failure is
// reported and each cancelled file choice just returns, so the dialog stays open with its entries.
void ExerciseSheetDialog::accept() {
    if (SeedGiven() && !ParseSeed(seed->text())) {
        report_(Caption(),
                QCoreApplication::translate("Window", "Die Nummer des Blatts reicht von 0 bis "
                                                      "18446744073709551615."));
        return;
    }
    ExerciseOptions options = Options();
    // Chosen before the tasks are generated: the same number makes the tasks, appears in the
    // suggested file names and is shown in the field at the end.
    if (!SeedGiven()) options.seed = ChooseSeed();
    const SheetOptions sheet = Sheet();
    SheetPdfs pdfs;
    try {
        // Done before any path is asked for, so that choices which allow no sheet are reported
        // without the user having picked a file first.
        pdfs = ExerciseSheetPdfs(options, GenerateExercises(options), sheet);
    } catch (const ExerciseError& e) {
        // This error brings a message fit for the user, shown as it is; any other exception is
        // wrapped in a sentence below.
        report_(Caption(), e.Message());
        return;
    } catch (const std::exception& e) {
        report_(Caption(), QCoreApplication::translate(
                               "Window", "Das Arbeitsblatt konnte nicht erstellt werden: %1")
                               .arg(QString::fromUtf8(e.what())));
        return;
    }
    const QString path = choosePath_(
        this, QCoreApplication::translate("Window", "Arbeitsblatt-Nr-%1.pdf").arg(options.seed));
    if (path.isEmpty()) return;
    QString solutionsPath;
    if (sheet.separateSolutions) {
        solutionsPath = choosePath_(
            this, QCoreApplication::translate("Window", "Arbeitsblatt-Nr-%1-Lösungen.pdf")
                      .arg(options.seed));
        if (solutionsPath.isEmpty()) return;
        // Compared as absolute paths, so that a relative and a full spelling of one file count as
        // the same. Otherwise the solutions would replace the tasks.
        if (QFileInfo(solutionsPath).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
            report_(Caption(), QCoreApplication::translate(
                                   "Window", "Aufgaben und Lösungen brauchen zwei verschiedene "
                                             "Dateien, nicht beide „%1“.")
                                   .arg(QDir::toNativeSeparators(path)));
            return;
        }
    }
    // Both files are staged before either is put in place.
    try {
        StagedFile tasks(path, pdfs.pupils);
        std::optional<StagedFile> solutions;
        if (sheet.separateSolutions) solutions.emplace(solutionsPath, pdfs.solutions);
        // Reached only when the solutions, if wanted apart, are staged too: an error while staging
        // them leaves the block before the tasks are put in place.
        tasks.Commit();
        if (solutions) solutions->Commit();
    } catch (const OutputError& e) {
        report_(Caption(), QCoreApplication::translate(
                               "Window", "Das Arbeitsblatt wurde nicht gespeichert.\n\n„%1“\n%2")
                               .arg(QDir::toNativeSeparators(e.Path()), WriteFailureReason(e)));
        return;
    }
    // The number makes the same sheet again.
    seed->setText(QString::number(options.seed));
    QDialog::accept();
}

// Adds the action that opens the dialog. The window's method, country and division form are read
// when it is triggered, so each new dialog starts from what the window shows then.
void AddSheetAction(TFalgebra* window) {
    auto* action = new QAction(window);
    SetWindowText(action, QT_TRANSLATE_NOOP("Window", "Übungsblatt erstellen …"));
    action->setObjectName(QStringLiteral("sheetAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    QObject::connect(action, &QAction::triggered, window, [window] {
        auto* dialog = new ExerciseSheetDialog(window->CurrentMode(), window);
        dialog->SetCountry(window->CountryChoice());
        dialog->ShowDivisionChoice(window->DivisionChoice());
        // The dialog is opened without waiting for it, so it cannot be a local object; it deletes
        // itself when it closes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    window->AddWorksheetAction(action);
}

} // namespace schriftlich
