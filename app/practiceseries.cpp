/*
 * Draws practice tasks one after another, puts each into the window through PracticeMode, and logs
 * and counts the checked answers. NewTask takes the next task from series_, making up a series
 * when there is none, and starts it; when the pupil has checked an answer, the checked signal
 * leads to Checked, which writes the log entry first and then records the result in the series if
 * the window still shows the task set last. The series and the log are independent, so a failing
 * log leaves the count working. The dialogs at the end choose a series and show or export the log
 * from their own copy of its entries.
 */
#include "app/practiceseries.h"

#include "app/exportactions.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "app/layoutmenu.h"
#include "app/practicemode.h"
#include "app/subtractionchoice.h"
#include "output/filewrite.h"
#include "output/writereason.h"
#include "practice/mistake.h"
#include "progress/summary.h"
#include "redraw/methods.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace schriftlich {

namespace {

// Builds a fresh QSettings for each use, with the one scope as both organisation and application.
// QSettings cannot be copied; returning the temporary directly works because it is constructed in
// place at the caller.
QSettings Settings() {
    return QSettings(kSettingsScope, kSettingsScope);
}

QString LogCaption() {
    return QCoreApplication::translate("Window", "Übungsprotokoll");
}

// The layout as the log names it: a division's, a subtraction's method.
QString LayoutName(const TaskInput& task) {
    // Addition and multiplication have no layout to choose between, so they fall through to the
    // empty string and the log's layout column stays blank for them.
    if (task.mode == Mode::Division) return NameOf(task.division.layout).name;
    if (task.mode == Mode::Subtraction) return NameOf(task.subtraction);
    return {};
}

// A mistake in the teacher's words, by the ID the log keeps; an ID this
// program does not know (a newer one's) as it is.
QString MistakeLabel(const QString& id) {
    // The NOOP macro only marks the words for the translation tools and yields the plain literal;
    // the translation happens in the loop below, at run time, so it follows the current language.
    // The switch has no default, which lets a compiler warn when a new Mistake has no words here.
    const auto words = [](Mistake mistake) -> const char* {
        switch (mistake) {
        case Mistake::CarryForgotten:
            return QT_TRANSLATE_NOOP("Window", "Übertrag vergessen");
        case Mistake::LastCarryDropped:
            return QT_TRANSLATE_NOOP("Window", "letzten Übertrag weggelassen");
        case Mistake::SmallerFromLarger:
            return QT_TRANSLATE_NOOP("Window", "kleinere von größerer Ziffer abgezogen");
        case Mistake::BorrowNotRepaid:
            return QT_TRANSLATE_NOOP("Window", "entbündelt, nächste Ziffer nicht verringert");
        case Mistake::BorrowAcrossZero:
            return QT_TRANSLATE_NOOP("Window", "Entbündeln über eine 0");
        case Mistake::ZeroMinusDigit:
            return QT_TRANSLATE_NOOP("Window", "0 minus Ziffer als Ziffer geschrieben");
        case Mistake::PartialNotShifted:
            return QT_TRANSLATE_NOOP("Window", "Teilergebnisse nicht eingerückt");
        case Mistake::ZeroRowSkipped:
            return QT_TRANSLATE_NOOP("Window", "Zeile der 0 weggelassen");
        case Mistake::DecimalPlaces:
            return QT_TRANSLATE_NOOP("Window", "Komma an der falschen Stelle");
        case Mistake::CommasNotAligned:
            return QT_TRANSLATE_NOOP("Window", "Komma nicht unter Komma");
        case Mistake::ZeroInQuotientForgotten:
            return QT_TRANSLATE_NOOP("Window", "0 im Ergebnis vergessen");
        case Mistake::RemainderMissing:
            return QT_TRANSLATE_NOOP("Window", "Rest vergessen");
        case Mistake::PeriodMissing:
            return QT_TRANSLATE_NOOP("Window", "Periode vergessen");
        case Mistake::FactError:
            return QT_TRANSLATE_NOOP("Window", "einzelner Rechenfehler");
        case Mistake::Unknown:
            return QT_TRANSLATE_NOOP("Window", "nicht erkannter Fehler");
        case Mistake::RemainderAsDecimals:
            return QT_TRANSLATE_NOOP("Window", "Rest als Nachkommastellen geschrieben");
        case Mistake::CommaNotShifted:
            return QT_TRANSLATE_NOOP("Window", "Komma nicht verschoben");
        case Mistake::StoppedAtRemainder:
            return QT_TRANSLATE_NOOP("Window", "beim Rest aufgehört");
        case Mistake::CarryAlwaysOne:
            return QT_TRANSLATE_NOOP("Window", "Übertrag immer als 1");
        case Mistake::ZeroTimesDigit:
            return QT_TRANSLATE_NOOP("Window", "0 mal Ziffer als Ziffer genommen");
        case Mistake::PeriodWrong:
            return QT_TRANSLATE_NOOP("Window", "Periodenstrich über den falschen Ziffern");
        }
        return nullptr;
    };
    // Searches back from the ID to the enumerator through MistakeId, so the IDs are spelled in one
    // place only. A mistake missing from kMistakes, or one without words above, also ends up shown
    // by its bare ID.
    for (const Mistake mistake : kMistakes)
        if (MistakeId(mistake) == id)
            if (const char* text = words(mistake))
                return QCoreApplication::translate("Window", text);
    return id;
}

} // namespace

// The form's PracticeMode must exist before this runs, because the constructor connects to its
// signal. The menu belongs to the window and the actions to this object, so Qt's parent ownership
// frees them all.
PracticeSeries::PracticeSeries(TFalgebra* form, QWidget* window)
    : QObject(window), form_(form), window_(window), menu_(new QMenu(window)),
      newTask_(new QAction(this)), choose_(new QAction(this)), name_(new QAction(this)),
      showLog_(new QAction(this)), logPath_(DefaultLogPath()) {
    menu_->setObjectName(QStringLiteral("practiceMenu"));
    SetWindowText(menu_, QT_TRANSLATE_NOOP("Window", "&Üben"));
    SetWindowText(newTask_, QT_TRANSLATE_NOOP("Window", "Neue Aufgabe"));
    SetWindowText(choose_, QT_TRANSLATE_NOOP("Window", "Aufgabenreihe …"));
    SetWindowText(name_, QT_TRANSLATE_NOOP("Window", "Name …"));
    SetWindowText(showLog_, QT_TRANSLATE_NOOP("Window", "Übungsprotokoll …"));
    newTask_->setObjectName(QStringLiteral("newTaskAction"));
    choose_->setObjectName(QStringLiteral("seriesAction"));
    name_->setObjectName(QStringLiteral("pupilAction"));
    showLog_->setObjectName(QStringLiteral("practiceLogAction"));
    // No field of the window edits with Ctrl+N, so it can work wherever the
    // keyboard is; the next task is offered on the worksheet's menu too.
    newTask_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    form_->AddWorksheetAction(newTask_);
    for (QAction* action : {newTask_, choose_, name_})
        menu_->addAction(action);
    menu_->addSeparator();
    menu_->addAction(showLog_);

    // A default that SetReporter can replace. The box is on the heap because open() returns at
    // once; WA_DeleteOnClose then frees it when the pupil closes it.
    report_ = [this](const QString& caption, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open(); // the pupil goes on practising behind it
    };

    connect(newTask_, &QAction::triggered, this, [this] { NewTask(); });
    connect(choose_, &QAction::triggered, this, [this] {
        // Opens with the running series' method, or the window's when there is no series. The
        // dialog lives on the stack, so TakeSeries has to move the finished series out before the
        // handler returns.
        SeriesDialog dialog(series_ ? series_->Options().mode : form_->CurrentMode(), window_);
        dialog.ShowDivisionChoice(form_->DivisionChoice());
        if (dialog.exec() == QDialog::Accepted) Choose(dialog.TakeSeries());
    });
    connect(name_, &QAction::triggered, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(
            window_, QCoreApplication::translate("Window", "Name"),
            QCoreApplication::translate("Window", "Wer übt? (leer: ohne Namen)"), QLineEdit::Normal,
            Pupil(), &ok);
        // ok tells a cancelled prompt from an empty entry: cancelling keeps the old name, while
        // confirming an empty field stores an empty one, which means practising without a name.
        if (ok) SetPupil(name);
    });
    connect(showLog_, &QAction::triggered, this, [this] { ShowLog(); });
    connect(form_->GetPracticeMode(), &PracticeMode::checked, this, &PracticeSeries::Checked);
}

PracticeSeries::~PracticeSeries() = default;

// Drops the open log so that the next answer opens one at the new path, and clears the failure
// flag so that writing is tried again after an earlier error.
void PracticeSeries::SetLogPath(const QString& path) {
    log_.reset();
    logFailed_ = false;
    logPath_ = path;
}

QString PracticeSeries::Pupil() const {
    return Settings().value(kPupilKey).toString();
}

// simplified() trims the ends and turns inner runs of white space into one blank, so "  Kind   7 "
// is stored as "Kind 7" and stray blanks do not make a second pupil in the log.
void PracticeSeries::SetPupil(const QString& name) {
    Settings().setValue(kPupilKey, name.simplified());
}

// The Series is constructed before the other overload touches any member, so when its constructor
// throws ExerciseError the current series stays as it was.
void PracticeSeries::Choose(const ExerciseOptions& options, bool fromSheet) {
    Choose(std::make_unique<Series>(options, fromSheet, RandomSeed()));
}

// chosen_ has to be set before NewTask runs; otherwise NewTask would take the series for a made-up
// one and discard it as soon as its method differs from the window's.
void PracticeSeries::Choose(std::unique_ptr<Series> series) {
    series_ = std::move(series);
    chosen_ = true;
    NewTask();
}

// Asks about unfinished work before anything else, so a pupil who declines neither loses the
// series nor uses up one of its tasks. After that the steps are: settle which series applies, draw
// a task, match the window's division layout to it, start it, and remember it for Checked.
void PracticeSeries::NewTask() {
    // Work on the sheet that was not checked is the pupil's to give up.
    if (!form_->GetPracticeMode()->MayLeave()) return;
    // The series the window made up follows the method on show; one chosen
    // in "Aufgabenreihe …" stays until another is chosen.
    if (series_ && !chosen_ && series_->Options().mode != form_->CurrentMode()) series_.reset();
    if (!series_) {
        chosen_ = false;
        // Tasks like a fresh sheet's of the method on show, the division as
        // the window writes it.
        ExerciseOptions options = DefaultOptions(form_->CurrentMode());
        // Carries the window's division settings into the made-up series. The remainder setting is
        // taken over only outside the Compact layout; with Compact it is turned off even if the
        // window has it on.
        const DivisionOptions shown = form_->DivisionChoice();
        if (options.mode == Mode::Division) {
            options.layout = shown.layout;
            options.minus = shown.minus;
            options.remainder = shown.remainder && shown.layout != DivisionLayout::Compact;
        }
        // The sheet's safe defaults too: divisions that come out (or stop at
        // their remainder), quotients from 1.
        SettleDefaults(options, false, false, false);
        // series_ is assigned only after the constructor succeeds. On a refusal it stays null, so
        // the next "Neue Aufgabe" makes a new attempt with whatever the window shows then.
        try {
            series_ = std::make_unique<Series>(options, false, RandomSeed());
        } catch (const ExerciseError& error) {
            report_(QCoreApplication::translate("Window", "Neue Aufgabe"), error.Message());
            return;
        }
    }
    std::optional<ExerciseTask> next;
    try {
        next = series_->Next();
    } catch (const ExerciseError& error) {
        report_(QCoreApplication::translate("Window", "Neue Aufgabe"), error.Message());
        return;
    }
    // No task left means the sheet is used up. The message is built before series_ is reset
    // because it reads the size, number and count from it. Clearing the series, its task and the
    // band's line makes the next Ctrl+N begin a made-up series for the method on show.
    if (!next) {
        QMessageBox::information(
            window_, QCoreApplication::translate("Window", "Neue Aufgabe"),
            QCoreApplication::translate("Window",
                                        "Alle %1 Aufgaben von Blatt Nr. %2 sind geübt: %3.")
                .arg(series_->SheetSize())
                .arg(series_->Options().seed)
                .arg(series_->CountLine().isEmpty()
                         ? QCoreApplication::translate("Window", "keine geprüft")
                         : series_->CountLine()));
        series_.reset();
        seriesTask_.reset();
        form_->GetPracticeMode()->SetSeriesLine({});
        return;
    }
    // The subtraction method is taken from the window rather than from the series, so the pupil
    // keeps the way of writing chosen there.
    TaskInput task = TaskOf(series_->Options(), *next);
    task.subtraction = form_->CurrentTask().subtraction;
    // The layout menu is applied only when the task's division options differ from the window's,
    // and before StartOn, so that practice begins with the layout already in place.
    if (task.mode == Mode::Division && !(form_->DivisionChoice() == task.division))
        form_->findChild<LayoutMenu*>()->Apply(task.division);
    form_->GetPracticeMode()->StartOn(task);
    // Read back from the window after StartOn instead of copying `task`: Checked compares it with
    // the window's task obtained by the same calls, so both sides have the same form.
    seriesTask_ = form_->CurrentTask().Whole();
    ShowLine();
}

// Builds the band's line from the place on the sheet and the count. Sheet 17 with 12 tasks, at the
// fifth, gives "Nr. 17, Aufgabe 5 von 12 – 3 von 4 richtig", or only the first part while the
// count is empty. A series not drawn from a numbered sheet shows the count alone.
void PracticeSeries::ShowLine() {
    if (!series_ || !seriesTask_) return;
    QString line = series_->CountLine();
    if (series_->FromSheet()) {
        const QString where = QStringLiteral("Nr. %1, Aufgabe %2 von %3")
                                  .arg(series_->Options().seed)
                                  .arg(series_->Position())
                                  .arg(series_->SheetSize());
        line = line.isEmpty() ? where : where + QStringLiteral(" – ") + line;
    }
    form_->GetPracticeMode()->SetSeriesLine(line);
}

// Runs after each check the practice mode signals, so a second check of the same task makes a
// second log entry. Tasks the pupil typed in are logged as well; only the counting further down is
// limited to the series.
void PracticeSeries::Checked(const TaskInput& task, const Verdict& verdict) {
    // Only the first finding is logged, by its ID rather than its words, so the log does not
    // depend on the language. Without findings the field stays empty.
    const QString mistake =
        verdict.findings.empty() ? QString() : MistakeId(verdict.findings.front().mistake);
    const Method& method = MethodOf(task.mode);
    // The fields follow LogEntry's order: time in UTC, pupil, method, layout, task, answer, right
    // or wrong, mistake. The layout is that of the task as practised, which for a division can
    // differ from the one the window shows.
    Keep({QDateTime::currentDateTimeUtc(), Pupil(), method.name, LayoutName(task),
          task.text1 + method.sign + task.text2, verdict.answer, verdict.correct, mistake});

    // Only the series' own task counts in the series.
    TaskInput shown = form_->CurrentTask().Whole();
    // The window's task is compared, not the `task` argument, because the practised worksheet may
    // be in another division layout than the input it came from. An edited or self-made task fails
    // the comparison and leaves the count alone.
    if (!series_ || !seriesTask_ || !(shown == *seriesTask_)) return;
    std::optional<Mistake> found;
    if (!verdict.findings.empty()) found = verdict.findings.front().mistake;
    try {
        // The numbers are read again from the practised task, since the signal carries its text.
        // If reading or recording throws, the answer stays in the log but the band's line is not
        // renewed.
        series_->Record(ReadPracticeTask(task), verdict.correct, found);
    } catch (const std::exception&) {
        return; // practised, so it was read a moment ago
    }
    ShowLine();
}

// Opens the log on the first answer, not at start-up, and keeps it open for later ones. The first
// LogError drops it and sets logFailed_, so the pupil sees one message instead of one per answer;
// SetLogPath is what lifts the block.
void PracticeSeries::Keep(const LogEntry& entry) {
    if (logFailed_) return;
    try {
        if (!log_) log_ = std::make_unique<PracticeLog>(logPath_);
        log_->Add(entry);
    } catch (const LogError& error) {
        log_.reset();
        logFailed_ = true;
        Report(QCoreApplication::translate(
                   "Window",
                   "Das Übungsprotokoll „%1“ kann nicht geschrieben werden: %2\n\nDas Üben geht "
                   "weiter, die Antworten werden aber nicht aufgeschrieben.")
                   .arg(QDir::toNativeSeparators(error.Path()), error.Reason()));
    }
}

void PracticeSeries::Report(const QString& text) {
    report_(LogCaption(), text);
}

// Reads through the open log when there is one, otherwise through a temporary that is gone once
// the entries are fetched. A reading error is reported but leaves logFailed_ alone, so answers are
// still written.
void PracticeSeries::ShowLog() {
    std::vector<LogEntry> entries;
    try {
        if (!QFileInfo::exists(logPath_)) {
            // Nothing practised yet: an empty view, and no file made for it.
        } else if (log_) {
            entries = log_->Entries();
        } else {
            entries = PracticeLog(logPath_).Entries();
        }
    } catch (const LogError& error) {
        Report(QCoreApplication::translate("Window",
                                           "Das Übungsprotokoll „%1“ kann nicht gelesen werden: %2")
                   .arg(QDir::toNativeSeparators(error.Path()), error.Reason()));
        return;
    }
    // The dialog receives the entries by value, so answers checked while it is open appear only
    // when it is opened again. It is on the heap because open() does not wait, and it deletes
    // itself on closing.
    auto* dialog = new PracticeLogDialog(std::move(entries), window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Reuses the exercise sheet's dialog by changing its widgets after the base constructor has built
// them. setRowVisible hides each row's label along with its field, which hiding the field alone
// would not do.
SeriesDialog::SeriesDialog(Mode mode, QWidget* parent) : ExerciseSheetDialog(mode, parent) {
    setWindowTitle(QCoreApplication::translate("Window", "Aufgabenreihe"));
    // The paper's choices have no part in practice on the screen.
    if (auto* form = findChild<QFormLayout*>())
        for (QWidget* row : {static_cast<QWidget*>(perPage), static_cast<QWidget*>(solutionsApart),
                             static_cast<QWidget*>(title)})
            form->setRowVisible(row, false);
    seed->setPlaceholderText(QCoreApplication::translate("Window", "leer: immer neue Aufgaben"));
    seed->setToolTip(QCoreApplication::translate(
        "Window", "Die Nummer eines Übungsblatts: seine Aufgaben der Reihe nach"));
    // The accepting button is found by its role instead of its text, so this works in whichever
    // language the base class labelled it.
    if (auto* buttons = findChild<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setText(QCoreApplication::translate("Window", "Üben"));
}

// Checks the number first, because an unreadable one should be refused before Options() is used.
// The range named in the message is that of an unsigned 64-bit integer.
void SeriesDialog::accept() {
    if (SeedGiven() && !ParseSeed(seed->text())) {
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate(
                "Window", "Die Nummer des Blatts reicht von 0 bis 18446744073709551615."));
        return;
    }
    try {
        // A given number makes the series that sheet's tasks in order; without one, tasks are
        // drawn afresh. Constructing the series here, while the dialog is open, lets a refused
        // choice be corrected in place.
        series_ = std::make_unique<Series>(Options(), SeedGiven(), RandomSeed());
    } catch (const ExerciseError& error) {
        QMessageBox::warning(this, windowTitle(), error.Message());
        return;
    }
    // Names QDialog explicitly, so the dialog just closes as accepted and ExerciseSheetDialog's
    // handling of acceptance is passed over.
    QDialog::accept();
}

// entries_ is filled before the body runs, and everything below must read it rather than the
// parameter, which has been moved from. The table shows one row per pupil, while the export writes
// the single entries.
PracticeLogDialog::PracticeLogDialog(std::vector<LogEntry> entries, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("practiceLog"));
    setWindowTitle(LogCaption());
    const std::vector<PupilSummary> pupils = Summarise(entries_);
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("Window", "Name"),
         QCoreApplication::translate("Window", "Aufgaben"),
         QCoreApplication::translate("Window", "Antworten geprüft"),
         QCoreApplication::translate("Window", "richtig"),
         QCoreApplication::translate("Window", "Fehler, die sich wiederholen")});
    table_->setRowCount(static_cast<int>(pupils.size()));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    for (int row = 0; row < static_cast<int>(pupils.size()); ++row) {
        const PupilSummary& p = pupils[static_cast<std::size_t>(row)];
        QStringList recurring;
        for (const MistakeCount& m : p.recurring)
            recurring << QStringLiteral("%1 (%2×)").arg(MistakeLabel(m.mistake)).arg(m.times);
        // Whole per cent rounded to the nearest by adding half the divisor before the integer
        // division: 2 right of 3 gives (200 + 1) / 3 = 67, and 1 of 8 gives (100 + 4) / 8 = 13. No
        // answers give 0 instead of a division by zero.
        const int percent = p.answers == 0 ? 0 : (100 * p.right + p.answers / 2) / p.answers;
        const QStringList cells = {
            p.pupil.isEmpty() ? QCoreApplication::translate("Window", "(ohne Namen)") : p.pupil,
            QString::number(p.tasks), QString::number(p.answers),
            QStringLiteral("%1 %").arg(percent), recurring.join(u'\n')};
        // setItem hands each new item to the table, which deletes it. The cells must stay in the
        // order of the header labels above.
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Sizing has to follow the filling: the last column holds one line per recurring mistake, and
    // its row grows to fit them only when measured with the text in place.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* empty =
        new QLabel(QCoreApplication::translate("Window", "Noch keine geprüften Antworten."), this);
    empty->setVisible(entries_.empty());
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* csv = buttons->addButton(
        QCoreApplication::translate("Window", "Als CSV speichern …"), QDialogButtonBox::ActionRole);
    csv->setEnabled(!entries_.empty());
    buttons->addButton(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("Window", "Schließen"));
    connect(csv, &QPushButton::clicked, this, [this] { Export(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(empty);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(720, 360);

    // The file dialog and the message box are held in replaceable functions, so Export can run
    // without a user in front of it.
    choosePath_ = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("Window", "Übungsprotokoll speichern"),
            QCoreApplication::translate("Window", "Übungsprotokoll.csv"),
            QCoreApplication::translate("Window", "CSV-Dateien (*.csv)"));
    };
    report_ = [this](const QString& caption, const QString& text) {
        QMessageBox::warning(this, caption, text);
    };
}

// Returns false both when the user cancels and when writing fails, but only a failure is reported.
// True means the file was written.
bool PracticeLogDialog::Export() {
    const QString path = choosePath_(this);
    if (path.isEmpty()) return false;
    // These titles must keep the order of the columns LogCsv writes, from the time to the mistake;
    // a change to the log's fields needs a matching change here.
    const QStringList header = {QCoreApplication::translate("Window", "Zeit (UTC)"),
                                QCoreApplication::translate("Window", "Name"),
                                QCoreApplication::translate("Window", "Methode"),
                                QCoreApplication::translate("Window", "Darstellung"),
                                QCoreApplication::translate("Window", "Aufgabe"),
                                QCoreApplication::translate("Window", "Antwort"),
                                QCoreApplication::translate("Window", "Richtig"),
                                QCoreApplication::translate("Window", "Fehler")};
    try {
        WriteWholeFile(path, LogCsv(entries_, header));
    } catch (const OutputError& error) {
        report_(LogCaption(),
                QCoreApplication::translate(
                    "Window", "Das Übungsprotokoll wurde nicht gespeichert.\n\n„%1“\n%2")
                    .arg(QDir::toNativeSeparators(error.Path()), WriteFailureReason(error)));
        return false;
    }
    return true;
}

} // namespace schriftlich
