/*
 * Turns command-line arguments into a PDF of exercises, with the solutions at its end or in a
 * second PDF. The table rows parse the arguments into one shared SheetSettings; the MODE row has
 * to be applied before the option rows, because it replaces the exercise options as a whole and
 * many rows ask which methods are on the sheet. RunSheet then settles what depends on several
 * options at once: first country and layout, then the remaining defaults, then the check of the
 * finished options. Sheets are generated completely in memory, and only after that are the outputs
 * queued and written together, so an earlier failure leaves nothing on disk.
 */
#include "tools/sheet_command.h"

#include "division/kind.h"
#include "exercises/generate.h"
#include "exercises/sheetpdf.h"
#include "exercises/sheetwords.h"
#include "redraw/countries.h"
#include "redraw/methods.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace schriftlich {

namespace {

// The sheet command's texts are translated in the context "Sheet".
struct Sheet {
    // Gives the struct a static tr() without making it a QObject. The QT_TRANSLATE_NOOP texts in
    // the tables are only marked here and looked up later, so their context, this one and the
    // context handed to kSheet must stay the same word.
    Q_DECLARE_TR_FUNCTIONS(Sheet)
};

using Refusal = std::optional<QString>;

// The help text is a literal that translators see whole, so it cannot take the number from the
// constant. When the limit changes, the build stops here until the help and its translations are
// adapted; the refusal of --max-decimals inserts the constant and needs no change.
static_assert(kDivisionStepLimit == 26, "the help of --max-decimals names 26");

// What a run is asked for. The options fill in the exercise options directly.
struct SheetSettings {
    // Assigned as a whole by the MODE row, then changed field by field. Values out of range can
    // stand here until CheckOptions has run.
    ExerciseOptions options;
    // A flag of its own, because 0 is a seed like any other and so cannot mean "not given". It
    // also decides whether the seed is reported at the end.
    bool seedGiven = false;
    // Chosen by the user, so not to be settled by the safe defaults.
    bool kindChosen = false, periodChosen = false, belowOne = false;
    // The plain --digits and --decimals, once each.
    bool digitsGiven = false, decimalsGiven = false;
    // Unset means the default title; an empty title that was given stays empty.
    std::optional<QString> title;
    // As with the title, unset and empty differ: unset brings the country's default line, empty
    // leaves the line out.
    std::optional<QString> instruction;
    // --country and --layout, settled together once all options are read.
    std::optional<Country> country;
    // Kept as typed, since the same name is looked up in a different list for each country and
    // --country may follow later. Empty means that no layout was named.
    QString layout;
    // Keeps an explicit --method from being overwritten by the country's own way of subtracting in
    // SettleCountry.
    bool methodGiven = false;
    bool checkSum = false;
    // 0 means not given; the option's row refuses everything below 1, so the two cannot be
    // confused.
    int perPage = 0;
    // An empty `solutions` keeps the solutions in the sheet's own PDF; a path there splits them
    // off.
    QString pdf, solutions;
};

// "3:2" -> (3, 2); the ranges are checked with the other options.
std::optional<std::pair<int, int>> ParsePair(const QString& text) {
    // Anchored and limited to two digits on each side, so that toInt below can neither fail nor
    // overflow. "12:3" is read, while "123:1", "3:" and "-1:2" are not.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

// "3:2" for every method of the sheet, or "addition=3:2" for one of them; each
// once.
struct MethodPairRead {
    // Callers test `refused` first, then `twice`, then `all`: a repeated plain pair sets both
    // `twice` and `all`.
    bool refused = false, twice = false;
    // Set only for a plain pair; a pair for one method goes straight into the caller's map and
    // leaves this empty.
    std::optional<std::pair<int, int>> all;
};

// Reads one value of --digits or --decimals. "4:2" comes back in `all` and marks plainGiven;
// "addition=3:3" is stored in `own` under the mode of addition and `all` stays empty. `own` and
// `plainGiven` outlive the call, which is how a repetition is noticed when the option is given
// again.
MethodPairRead MethodPair(const QString& text, std::map<Mode, std::pair<int, int>>& own,
                          bool& plainGiven) {
    MethodPairRead read;
    const qsizetype equals = text.indexOf(u'=');
    // The numbers are read before the method's name is looked up, so a malformed pair is refused
    // without touching `own` or `plainGiven`. "addition=" leaves an empty text and is refused
    // here.
    const auto pair = ParsePair(equals < 0 ? text : text.mid(equals + 1));
    if (!pair) {
        read.refused = true;
        return read;
    }
    if (equals < 0) {
        // The old flag has to be read before it is set, or the first plain pair would already
        // count as the second.
        read.twice = plainGiven;
        plainGiven = true;
        read.all = pair;
        return read;
    }
    const Method* method = FindMethod(text.left(equals));
    if (!method) {
        read.refused = true;
        return read;
    }
    // The key is the mode, not the spelling, so two names of the same method count as a
    // repetition. emplace does not overwrite: the first pair stays and `second` is false.
    read.twice = !own.emplace(method->mode, *pair).second;
    return read;
}

// Built from the table of kinds, so the refusal of --kind lists a new kind without a change here.
QString KindNames() {
    QStringList names;
    for (const DivisionKindName& kind : DivisionKinds())
        names << kind.name;
    return names.join(QStringLiteral(", "));
}

// Serves the refusal for Germany alone; for other countries SettleCountry takes the message from
// ApplyFormChoice.
QString LayoutNames() {
    QStringList names;
    for (const DivisionLayoutName& layout : DivisionLayouts())
        names << layout.name;
    return names.join(QStringLiteral(", "));
}

// The modes this row stores are what options.Has() answers from in the option rows. Applied after
// them, it would discard their values.
const cli::Operand<SheetSettings> kOperands[] = {
    {QT_TRANSLATE_NOOP("Sheet", "MODE"),
     [](const QString& names, SheetSettings& s) -> Refusal {
         // One method, or several joined by commas for a mix.
         std::vector<Mode> modes;
         // split keeps empty parts, so "addition," asks for a method with an empty name. It also
         // returns at least one part for an empty text, so `modes` has an element once the loop is
         // through.
         for (const QString& name : names.split(u',')) {
             const Method* method = FindMethod(name);
             if (!method) return cli::UnknownMethod(name);
             modes.push_back(method->mode);
         }
         // The first method decides the defaults for the whole sheet and the others are only mixed
         // in: "addition,division" takes the defaults of addition and puts division into `mix`.
         s.options = DefaultOptions(modes.front());
         s.options.mix.assign(modes.begin() + 1, modes.end());
         return {};
     }},
};

// Every option of the command, one row each: a new option is a new row.
const cli::Option<SheetSettings> kOptions[] = {
    {.name = "count",
     .value = QT_TRANSLATE_NOOP("Sheet", "N"),
     .help = QT_TRANSLATE_NOOP("Sheet", "number of tasks, 1 to 40 (default 12)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         bool ok = false;
         // Only a text that is no number is refused here. 41 is stored and goes on to CheckOptions
         // with the other options.
         s.options.count = value.toInt(&ok);
         if (!ok)
             return Sheet::tr("--count takes a number from %1 to %2").arg(kMinTasks).arg(kMaxTasks);
         return {};
     }},
    {.name = "digits",
     .value = QT_TRANSLATE_NOOP("Sheet", "D1:D2"),
     .help = QT_TRANSLATE_NOOP("Sheet", "digits of the first and the second number, each 1 to 9\n"
                                        "(default 3:2 for multiplication, 3:1 for division,\n"
                                        "4:3 for addition and subtraction, in a mix the first\n"
                                        "method's; a dividend has at least as many digits as\n"
                                        "its divisor); METHOD=D1:D2 for one method of a mix,\n"
                                        "once per method (addition=3:3)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         // Pairs for single methods land in digitsOf during the call; only a plain pair is left to
         // store below.
         const auto own = MethodPair(value, s.options.digitsOf, s.digitsGiven);
         if (own.refused) return Sheet::tr("--digits takes D1:D2 or METHOD=D1:D2, such as 4:2");
         if (own.twice) return Sheet::tr("--digits names the same numbers twice");
         // The tie assigns both numbers at once: "4:2" sets digits1 to 4 and digits2 to 2.
         if (own.all) std::tie(s.options.digits1, s.options.digits2) = *own.all;
         return {};
     },
     .repeatable = true},
    {.name = "decimals",
     .value = QT_TRANSLATE_NOOP("Sheet", "K1:K2"),
     .help = QT_TRANSLATE_NOOP("Sheet", "decimals of each number, at most its digits\n"
                                        "(default 0:0; as many as its digits make it\n"
                                        "\"0,...\"); a division shifts both commas;\n"
                                        "METHOD=K1:K2 for one method of a mix"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         // The map and the flag are separate from those of --digits, so "--digits 3:2 --decimals
         // 1:0" is no repetition.
         const auto own = MethodPair(value, s.options.decimalsOf, s.decimalsGiven);
         if (own.refused) return Sheet::tr("--decimals takes K1:K2 or METHOD=K1:K2, such as 1:1");
         if (own.twice) return Sheet::tr("--decimals names the same numbers twice");
         if (own.all) std::tie(s.options.decimals1, s.options.decimals2) = *own.all;
         return {};
     },
     .repeatable = true},
    {.name = "kind",
     .value = QT_TRANSLATE_NOOP("Sheet", "KIND"),
     .help = QT_TRANSLATE_NOOP("Sheet", "division: exact, terminating, repeating,\n"
                                        "remainder (\"17 : 5 = 3 Rest 2\") or any (default;\n"
                                        "never a quotient cut short)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         // An option for a single method is refused when that method is not on the sheet, rather
         // than silently doing nothing. In a mix it is enough that one of the methods is a
         // division.
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("kind"), Mode::Division);
         const auto kind = DivisionKindNamed(value);
         if (!kind) return Sheet::tr("--kind takes one of: %1").arg(KindNames());
         s.options.kind = *kind;
         // Recorded even when the value equals the default, so that SettleDefaults can tell a
         // chosen "any" from an untouched one.
         s.kindChosen = true;
         return {};
     }},
    {.name = "max-period",
     .value = QT_TRANSLATE_NOOP("Sheet", "N"),
     .help = QT_TRANSLATE_NOOP("Sheet", "division: the longest period of a repeating\n"
                                        "quotient, 1 to 24 (with --kind repeating or any)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("max-period"), Mode::Division);
         bool ok = false;
         s.options.maxPeriod = value.toInt(&ok);
         // Only the lower bound is tested here; a number above the bound in the message is stored
         // and goes on to CheckOptions.
         if (!ok || s.options.maxPeriod < 1)
             return Sheet::tr("--max-period takes a number from 1 to %1").arg(kLongestPeriodBar);
         // SettleDefaults needs to know that the period was asked for, since the default of
         // --max-decimals depends on it.
         s.periodChosen = true;
         return {};
     }},
    {.name = "max-decimals",
     .value = QT_TRANSLATE_NOOP("Sheet", "N"),
     .help = QT_TRANSLATE_NOOP("Sheet", "division: the most decimals of a repeating quotient\n"
                                        "up to the end of its period (1 : 14 = 0,0714285...\n"
                                        "has 7), 1 to 26; at least --max-period (default 6\n"
                                        "unless --max-period is given)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("max-decimals"), Mode::Division);
         bool ok = false;
         s.options.maxDecimals = value.toInt(&ok);
         // The limit counts the decimals before the period as well: 1 : 14 has one of them and a
         // period of six, so 7 admits it and 6 does not. As with --max-period, the upper bound is
         // not tested here.
         if (!ok || s.options.maxDecimals < 1)
             return Sheet::tr("--max-decimals takes a number from 1 to %1").arg(kDivisionStepLimit);
         return {};
     }},
    {.name = "round-divisors",
     .help = QT_TRANSLATE_NOOP("Sheet", "division: divisors like 10, 20 or 100 too"),
     .apply = [](const QString&, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("round-divisors"), Mode::Division);
         s.options.roundDivisors = true;
         return {};
     }},
    {.name = "layout",
     .value = QT_TRANSLATE_NOOP("Sheet", "NAME"),
     .help = QT_TRANSLATE_NOOP("Sheet", "division: how the solutions are written: school\n"
                                        "(default), short or compact; multiplication:\n"
                                        "compact (default) or school; with --country\n"
                                        "another country's own forms"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         // Multiplication and division both have layouts, so either is enough. Whether the name
         // exists is decided in SettleCountry, once the country is known.
         if (!s.options.Has(Mode::Division) && !s.options.Has(Mode::Multiplication))
             return cli::OnlyForMultiplicationAndDivision(QStringLiteral("layout"));
         s.layout = value;
         return {};
     }},
    {.name = "country",
     .value = QT_TRANSLATE_NOOP("Sheet", "CODE"),
     .help = QT_TRANSLATE_NOOP("Sheet", "whose classroom the sheet is for: de (Germany,\n"
                                        "the default), at, us or gb, or the country's\n"
                                        "English name; it sets the forms (--layout names\n"
                                        "the country's own), the words and the numbers"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         // A temporary receives the choice, and only its country is taken over; the layout is kept
         // apart in the settings.
         cli::FormChoice choice;
         if (const auto why = cli::ChooseCountry(value, choice)) return why;
         s.country = choice.country;
         return {};
     }},
    {.name = "no-minus",
     .help = QT_TRANSLATE_NOOP("Sheet", "division: the solutions' subtrahends without their\n"
                                        "minus sign"),
     .apply = [](const QString&, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("no-minus"), Mode::Division);
         s.options.minus = false;
         return {};
     }},
    {.name = "remainder",
     .help = QT_TRANSLATE_NOOP("Sheet", "division: a quotient that does not come out with\n"
                                        "its remainder (\"17 : 5 = 3 Rest 2\"), not with\n"
                                        "decimals (whole numbers, kind any or exact)"),
     .apply = [](const QString&, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("remainder"), Mode::Division);
         s.options.remainder = true;
         return {};
     }},
    {.name = "below-one",
     .help = QT_TRANSLATE_NOOP("Sheet", "division: quotients below 1 too (\"19 : 79\");\n"
                                        "by default every quotient is at least 1"),
     .apply = [](const QString&, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Division))
             return cli::OnlyFor(QStringLiteral("below-one"), Mode::Division);
         // Kept beside the options and handed to SettleDefaults, which settles the related
         // default.
         s.belowOne = true;
         return {};
     }},
    {.name = "max-result",
     .value = QT_TRANSLATE_NOOP("Sheet", "N"),
     .help = QT_TRANSLATE_NOOP("Sheet", "every result at most N (a whole number from 1)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         bool ok = false;
         s.options.maxResult = value.toLongLong(&ok);
         // Both bounds are tested here. A text too long for 64 bits makes toLongLong fail and gets
         // the same message.
         if (!ok || s.options.maxResult < 1 || s.options.maxResult > kLargestMaxResult)
             return Sheet::tr("--max-result takes a whole number from 1 to %1")
                 .arg(kLargestMaxResult);
         return {};
     }},
    {.name = "carry",
     .value = QT_TRANSLATE_NOOP("Sheet", "RULE"),
     .help = QT_TRANSLATE_NOOP("Sheet", "none (no carry in any column), some (at least one\n"
                                        "in each task) or zero (subtraction: unbundling\n"
                                        "across a 0 of the minuend in each task); for a\n"
                                        "multiplication the partial products' carries"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         const std::pair<const char*, CarryRule> rules[] = {
             {"none", CarryRule::None}, {"some", CarryRule::Some}, {"zero", CarryRule::Zero}};
         // The comparison is exact, so "None" is refused. Which methods are on the sheet is not
         // asked here: "zero" is stored for a sheet without subtractions too.
         for (const auto& [name, rule] : rules)
             if (value == QLatin1String(name)) {
                 s.options.carry = rule;
                 return {};
             }
         return Sheet::tr("--carry takes none, some or zero");
     }},
    {.name = "method",
     .value = QT_TRANSLATE_NOOP("Sheet", "METHOD"),
     .help = QT_TRANSLATE_NOOP("Sheet", "how the subtractions' solutions are written:\n"
                                        "unbundle (default) or complement"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         if (!s.options.Has(Mode::Subtraction))
             return cli::OnlyFor(QStringLiteral("method"), Mode::Subtraction);
         const auto method = SubtractionMethodNamed(value);
         if (!method) return Sheet::tr("--method takes unbundle or complement");
         s.options.subtraction = *method;
         s.methodGiven = true;
         return {};
     }},
    {.name = "seed",
     .value = QT_TRANSLATE_NOOP("Sheet", "S"),
     .help = QT_TRANSLATE_NOOP("Sheet", "the same seed and options give the same sheet\n"
                                        "(default: chosen and printed); the sheet's footer\n"
                                        "shows it as \"Nr. S\""),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         // Read as an unsigned 64-bit number, hence the upper bound of 2^64 - 1 in the message.
         const auto seed = ParseSeed(value);
         if (!seed) return Sheet::tr("--seed takes a whole number from 0 to 18446744073709551615");
         s.options.seed = *seed;
         s.seedGiven = true;
         return {};
     }},
    {.name = "title",
     .value = QT_TRANSLATE_NOOP("Sheet", "TEXT"),
     .help = QT_TRANSLATE_NOOP("Sheet", "the task pages' title; a long one wraps, a line\n"
                                        "break in it starts a new line"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         s.title = value;
         return {};
     }},
    {.name = "instruction",
     .value = QT_TRANSLATE_NOOP("Sheet", "TEXT"),
     .help = QT_TRANSLATE_NOOP("Sheet", "the line above the tasks (default \"Rechne\n"
                                        "schriftlich.\"; empty: none)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         s.instruction = value;
         return {};
     }},
    {.name = "check-sum",
     .help = QT_TRANSLATE_NOOP("Sheet", "\"Kontrollsumme: N\" on each pupils' page, the sum\n"
                                        "of its results (and on the key)"),
     .apply = [](const QString&, SheetSettings& s) -> Refusal {
         s.checkSum = true;
         return {};
     }},
    {.name = "per-page",
     .value = QT_TRANSLATE_NOOP("Sheet", "N"),
     .help = QT_TRANSLATE_NOOP("Sheet", "at most N tasks on a pupils' page, for more room\n"
                                        "(default: as many as fit)"),
     .apply = [](const QString& value, SheetSettings& s) -> Refusal {
         bool ok = false;
         s.perPage = value.toInt(&ok);
         // Both bounds have to be tested here, because this value goes into SheetOptions and
         // CheckOptions never sees it.
         if (!ok || s.perPage < 1 || s.perPage > kMaxPerPage)
             return Sheet::tr("--per-page takes a number from 1 to %1").arg(kMaxPerPage);
         return {};
     }},
    {.name = "pdf",
     .value = QT_TRANSLATE_NOOP("Sheet", "FILE"),
     .help = QT_TRANSLATE_NOOP("Sheet", "the sheet as an A4 PDF: task pages, then the\n"
                                        "solutions; - for standard output\n"
                                        "(SOURCE_DATE_EPOCH sets its date, else today)"),
     .output = true,
     .required = true,
     .apply = [](const QString& path, SheetSettings& s) -> Refusal {
         s.pdf = path;
         return {};
     }},
    {.name = "solutions",
     .value = QT_TRANSLATE_NOOP("Sheet", "FILE"),
     .help = QT_TRANSLATE_NOOP("Sheet", "the solution pages as a PDF of their own; the\n"
                                        "sheet then holds the tasks alone"),
     .output = true,
     .apply = [](const QString& path, SheetSettings& s) -> Refusal {
         s.solutions = path;
         return {};
     }},
};

// The usage status has two sources: arguments that are refused before generating, and accepted
// choices for which generating throws an ExerciseError.
const cli::ExitStatus kExits[] = {
    {kSheetWritten, QT_TRANSLATE_NOOP("Sheet", "written")},
    {kSheetFault, QT_TRANSLATE_NOOP("Sheet", "a task's worksheet did not come out as checked\n"
                                             "(a fault of the program; nothing written)")},
    {kSheetUsage, QT_TRANSLATE_NOOP("Sheet", "usage error or impossible choices; nothing written")},
    {kSheetNotSaved,
     QT_TRANSLATE_NOOP("Sheet", "the file could not be written; nothing left behind")},
};

// A function rather than a stored text: kSheet is a namespace-scope constant, while the
// translation has to be looked up after the language is installed.
QString About() {
    return Sheet::tr("  MODE   the method: %1 (or its German name, in any case);\n"
                     "         several joined by commas mix their tasks on one sheet\n"
                     "         (multiplication,division)")
        .arg(cli::MethodNames());
}

const cli::Program<SheetSettings> kSheet{
    "schriftlich-sheet", "Sheet", kOperands, kOptions, About, kExits};

// The country's words and forms: another country's first forms unless a
// layout is named, Germany's sheet as it always was; the usage error of a
// layout the country does not have.
Refusal SettleCountry(SheetSettings& s) {
    // A reference, so everything settled here is what RunSheet goes on to check and generate from.
    ExerciseOptions& o = s.options;
    o.country = s.country.value_or(Country::Germany);
    const CountryForms& forms = FormsOf(o.country);
    const bool germany = o.country == Country::Germany;
    if (!germany) {
        // Only the methods on the sheet: a subtraction's method on a sheet
        // without subtractions is refused.
        if (o.Has(Mode::Division)) o.layout = forms.division.front().layout;
        // front() requires that the country lists at least one form for the method.
        if (o.Has(Mode::Multiplication))
            o.multiplicationLayout = forms.multiplication.front().layout;
        if (o.Has(Mode::Subtraction) && !s.methodGiven) o.subtraction = forms.subtraction;
    }
    // Without a named layout nothing is left to do: Germany keeps the layouts from the default
    // options, another country the first forms set above.
    if (s.layout.isEmpty()) return {};
    const bool division = o.Has(Mode::Division);
    const bool multiplication = o.Has(Mode::Multiplication);
    // Words the refusal after a lookup has failed; the flag tells which method's forms to name.
    const auto refused = [&](bool ofMultiplication) -> QString {
        if (germany)
            return ofMultiplication ? Sheet::tr("--layout takes compact or school")
                                    : Sheet::tr("--layout takes one of: %1").arg(LayoutNames());
        // The render command's refusal, which names the country's forms.
        TaskInput probe(ofMultiplication ? Mode::Multiplication : Mode::Division, {}, {});
        // The probe is a throwaway task whose mode selects the list of forms; nothing of it
        // reaches the sheet. Whatever the text, returning it makes the Refusal non-empty, so the
        // run stops.
        return cli::ApplyFormChoice({o.country, s.layout, std::nullopt}, probe).value_or(QString());
    };
    // With both, a name of both layouts holds for both, "short" for the
    // division alone.
    if (multiplication) {
        const auto layout = FormNamed(forms.multiplication, s.layout);
        // A name unknown to multiplication is final only when there is no division to try it on.
        // In a mix "short" falls through: multiplication keeps its layout and the division takes
        // the name.
        if (!layout && !division) return refused(true);
        if (layout) o.multiplicationLayout = *layout;
    }
    if (division) {
        const auto layout = FormNamed(forms.division, s.layout);
        // Division has the last word in a mix: a name that only multiplication knows is refused
        // here, although it has already been stored above. That has no effect, since RunSheet ends
        // with the usage error.
        if (!layout) return refused(false);
        o.layout = *layout;
    }
    return {};
}

} // namespace

int RunSheet(const QStringList& args, QIODevice& out, QIODevice& err) {
    cli::Console console(kSheet.name, kSheet.context, out, err);
    SheetSettings settings;
    // A status from Parse ends the run with that status, before the settings are used.
    if (const auto status = cli::Parse(kSheet, args, console, settings)) return *status;
    if (const auto why = SettleCountry(settings)) return cli::UsageError(kSheet, console, *why);
    ExerciseOptions& options = settings.options;
    // Has to come before CheckOptions, so that the check sees the final values. The three flags
    // tell which of them the user picked.
    SettleDefaults(options, settings.kindChosen, settings.periodChosen, settings.belowOne);
    try {
        CheckOptions(options);
    } catch (const ExerciseError& e) {
        return cli::UsageError(kSheet, console, e.Message());
    }
    // The seed must be fixed before GenerateExercises runs, and the same value is reported below;
    // a seed chosen later would not reproduce the sheet.
    if (!settings.seedGiven) options.seed = ChooseSeed();

    // Three results are told apart: an empty optional is a refused value and a usage error, a
    // valid date is used, and an invalid date inside the optional falls back to today below.
    const auto date = cli::SourceDateEpoch();
    if (!date) return cli::UsageError(kSheet, console, cli::SourceDateEpochRefused());
    SheetOptions sheet;
    sheet.title = settings.title.value_or(DefaultTitle(options));
    sheet.perPage = settings.perPage;
    // The default line comes in the words of the country settled above, not in the language of the
    // messages.
    sheet.instruction =
        settings.instruction.value_or(sheet_words::Instruction(Words(options.country)));
    sheet.checkSum = settings.checkSum;
    // The same flag drives both the making of the PDFs and the queueing of the second file below,
    // so the two cannot disagree.
    sheet.separateSolutions = !settings.solutions.isEmpty();
    // Today's local date at midnight UTC instead of the present moment, so that runs on the same
    // day carry the same time.
    sheet.created = date->isValid() ? *date : QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);

    SheetPdfs pdfs;
    try {
        // Tasks are drawn up first and then laid out, both inside the try, so that a failure of
        // either is reported before an output is queued.
        pdfs = ExerciseSheetPdfs(options, GenerateExercises(options), sheet);
    } catch (const ExerciseError& e) {
        // The options passed the check, yet no sheet can be made from them, such as limits that
        // cannot be met together. It counts as the caller's choice, hence the usage status.
        console.Report(e.Message());
        return kSheetUsage;
    } catch (const std::logic_error& e) {
        // A logic_error is a fault of the program rather than of the arguments, so it has its own
        // status and its text is reported untranslated.
        console.Report(QString::fromUtf8(e.what()));
        return kSheetFault;
    }

    cli::Outputs outputs(console);
    // A chosen seed is told, so that the same sheet can be made again: on
    // standard output with the sheet, unless the sheet itself goes there, then
    // on standard error. It is an output like the sheet: written first, and
    // when it cannot be, no file of the sheet is kept.
    if (!settings.seedGiven) {
        // Either file may go to standard output, so both are asked; otherwise the seed's line
        // would end up among the bytes of a PDF.
        const bool sheetToOut =
            cli::ToStandardOutput(settings.pdf) || cli::ToStandardOutput(settings.solutions);
        // arg() replaces every %1, so seed 7 gives "Nr. 7 (the same sheet again: --seed 7)". The
        // text is encoded as UTF-8 because outputs are queued as bytes.
        outputs.Add(
            sheetToOut ? QStringLiteral("/dev/stderr") : QStringLiteral("-"),
            Sheet::tr("Nr. %1 (the same sheet again: --seed %1)").arg(options.seed).toUtf8() +
                '\n');
    }
    // Queued after the seed's line, which therefore comes first when the outputs are written.
    outputs.Add(settings.pdf, pdfs.pupils);
    if (sheet.separateSolutions) outputs.Add(settings.solutions, pdfs.solutions);
    try {
        // One call writes everything queued, so that a failure at any output is handled in one
        // place for the whole run.
        outputs.Write();
    } catch (const OutputError& e) {
        // Reports the failed output and supplies the exit status in one step.
        return console.Failed(e);
    }
    return kSheetWritten;
}

} // namespace schriftlich
