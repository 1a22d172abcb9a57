/*
 * Drives the real window to test how a worksheet is copied, saved and printed. The fixture shows a
 * TFalgebra, finds its ExportActions and replaces the error box and the save dialog by functions
 * that record each call and give the answer a test has set; tests that print replace the print
 * dialog in the same way. The tests then press shortcuts or trigger actions and compare the
 * clipboard, the written files, the status texts and the number of redraws with the picture in the
 * window or a separate rendering of the same task. The tests of printed words read the PDF through
 * pdftotext and are skipped where it is not installed.
 */
#include "app/application.h"
#include "app/exportactions.h"
#include "app/falgebra.h"
#include "output/export.h"
#include "support/pdf_words.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// GoogleTest finds this through argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one. Without it a failed comparison would list the characters one by one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// QImage's comparison also takes the pixel format into account, and an image read back from PNG
// may have another one than the painted picture. Both sides are converted before they are
// compared.
QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The filter texts are what links a choice in the dialog to a format, so they must match
// SaveFilters() exactly; the end of the first test checks that.
const QString kPdfFilter = QStringLiteral("PDF-Dokument (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString kSvgFilter = QStringLiteral("SVG-Grafik (*.svg)");

TEST(SaveTarget, TypedExtensionWinsOtherwiseTheFilterGivesFormatAndExtension) {
    struct Case {
        const char* path;
        QString filter;
        SaveTarget expected;
    };
    // Upper and lower case make no difference for a known extension, and its spelling is kept. An
    // unknown one counts as part of the name: "a.b" with the PDF filter becomes "a.b.pdf", not a
    // file of type b.
    const Case cases[] = {
        {"/d/a.png", kPdfFilter, {"/d/a.png", FileFormat::Png}},
        {"/d/a.SVG", kPngFilter, {"/d/a.SVG", FileFormat::Svg}},
        {"/d/a", kSvgFilter, {"/d/a.svg", FileFormat::Svg}},
        {"/d/a", kPngFilter, {"/d/a.png", FileFormat::Png}},
        {"/d/a.b", kPdfFilter, {"/d/a.b.pdf", FileFormat::Pdf}},
        {"/d/Division 1458 durch 143",
         kPdfFilter,
         {"/d/Division 1458 durch 143.pdf", FileFormat::Pdf}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResolveSaveTarget(QString::fromUtf8(c.path), c.filter), c.expected);
    }
    EXPECT_EQ(SaveFilters(), (QStringList{kPdfFilter, kPngFilter, kSvgFilter}));
}

struct Box {
    QString caption;
    QString text;
};

// A shown window whose dialogs and boxes are answered by the test.
class ExportWindowTest : public ::testing::Test {
public:
    // The replacements are put in before the window is shown, so that nothing opened along the way
    // waits for a user.
    void SetUp() override {
        form = std::make_unique<TFalgebra>();
        form->SetErrorReporter([this](const QString&, const QString& text) { reports << text; });
        // A child of the window and owned by it; the pointer is valid as long as `form` is.
        actions = form->findChild<ExportActions*>();
        ASSERT_NE(actions, nullptr);
        actions->SetErrorBox([this](const QString& caption, const QString& text) {
            boxes.push_back({caption, text});
        });
        // Notes what the dialog would have offered and returns `answer`. An empty `answer` stands
        // for Cancel.
        actions->SetSaveDialog(
            [this](const QString& start, const QStringList& filters,
                   const QString& selected) -> std::optional<ExportActions::SaveChoice> {
                offered.push_back({start, filters.join(u'|') + u'|' + selected});
                return answer;
            });
        form->show();
        QApplication::setActiveWindow(form.get());
        // The shortcuts belong to the window and act only while it is active, so key presses sent
        // earlier could be lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The clipboard outlives a single test; what an earlier one copied must not make this one
        // pass.
        QApplication::clipboard()->clear();
        // Created last, so drawing done while the window opened is not counted.
        redraws = std::make_unique<QSignalSpy>(form.get(), &TFalgebra::redrawn);
    }

    // Clicks the radio button as a user would, so the window changes the mode and fills the fields
    // by its own path.
    void Select(int item) { form->ModeChoice()->Item(item)->click(); }
    // Events posted by the key press are handled before the test looks at the outcome.
    void Keys(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
    }
    // Sent to a line edit on purpose: the shortcut has to work while a field has the keyboard.
    void CopyFromTheField() {
        Keys(form->FirstField(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

    std::unique_ptr<TFalgebra> form;
    ExportActions* actions = nullptr;
    std::unique_ptr<QSignalSpy> redraws;
    QStringList reports;
    std::vector<Box> boxes;
    struct Offer {
        QString start;
        QString filters; // the filters and the preselected one, joined by |
    };
    std::vector<Offer> offered;
    // Empty unless a test sets it, so by default a save is cancelled.
    std::optional<ExportActions::SaveChoice> answer;
    QTemporaryDir dir;
};

TEST_F(ExportWindowTest, ContextMenuHoldsTheFourActionsWithTheirShortcuts) {
    const QStringList texts = {"Bild kopieren", "Speichern unter …", "Drucken …",
                               "Druckvorschau …"};
    // The menu holds these four in this order, among the entries of other features.
    QList<QAction*> menu;
    // Picks out by text and keeps the menu's order, which the comparison by index further down
    // then checks.
    for (QAction* action : form->Worksheet()->actions())
        if (texts.contains(action->text())) menu << action;
    ASSERT_EQ(menu.size(), 4);
    EXPECT_EQ(form->Worksheet()->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The empty sequence at the end says that the preview has no shortcut.
    const QList<QKeySequence> keys = {QKeySequence("Ctrl+Shift+C"), QKeySequence("Ctrl+S"),
                                      QKeySequence("Ctrl+P"), QKeySequence()};
    for (int i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i]->text(), texts[i]);
        EXPECT_EQ(menu[i]->shortcut(), keys[i]);
        EXPECT_EQ(menu[i]->shortcutContext(), Qt::WindowShortcut);
    }
}

TEST_F(ExportWindowTest, CopyPutsThePaintBoxPixelsAndTheTaskLineOnTheClipboard) {
    CopyFromTheField();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/png"));
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    // Compared twice: with what the window shows, and with a fresh drawing of the task at 1022 by
    // 609. The second would reveal a window that shows, and copies, the wrong sheet.
    EXPECT_EQ(Rgb32(png), Rgb32(form->Worksheet()->Picture()));
    EXPECT_EQ(Rgb32(png),
              Rgb32(Redraw(TaskInput{Mode::Multiplication, "145,8", "14,03", {1022, 609}}).image));
    EXPECT_EQ(data->text(), "145,8 · 14,03 = 2045,574");
    EXPECT_EQ(actions->Status(), "Kopiert: 145,8 · 14,03 = 2045,574");

    Select(1);
    form->FirstField()->setText("1");
    form->SecondField()->setText("3");
    CopyFromTheField();
    EXPECT_EQ(QApplication::clipboard()->text(), "1 : 3 = 0,3 mit Periode 3");
    // Copying draws nothing in the window.
    EXPECT_EQ(redraws->count(), 3 + 2);
}

// Ctrl+C differs from the picture's shortcut only by Shift. The missing PNG shows that the field
// handled the key and not the worksheet.
TEST_F(ExportWindowTest, CtrlCInAFieldStillCopiesTheFieldsText) {
    form->FirstField()->setFocus();
    form->FirstField()->selectAll();
    Keys(form->FirstField(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "145,8");
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat("image/png"));
}

TEST_F(ExportWindowTest, BlankOrRefusedSheetCopiesNothingAndSaysSoWithoutABox) {
    // A marker: if it is still there afterwards, the copy has not touched the clipboard, not even
    // to empty it.
    QApplication::clipboard()->setText("before");
    form->FirstField()->clear();
    // Read after clear(), which redraws as well, so that just the later setText may add one.
    const int before = redraws->count();
    CopyFromTheField();
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_EQ(actions->Status(), "Nichts kopiert: Das Arbeitsblatt ist leer.");
    EXPECT_EQ(actions->Copy()->statusTip(), actions->Status());

    form->FirstField()->setText("1x");
    ASSERT_EQ(reports.size(), 1); // the field's own redraw reports it, as always
    CopyFromTheField();
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_EQ(actions->Status(), "Nichts kopiert: Eine der Zahlen wird nicht angenommen.");
    // Still the one report from typing "1x": copying a refused sheet explains itself in the status
    // text and does not report the input a second time.
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(redraws->count(), before + 1);

    Keys(form->FirstField(), Qt::Key_S, Qt::ControlModifier);
    // The sheet is checked before the dialog opens, so nobody is asked for a file name in vain.
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(actions->Status(), "Nichts gespeichert: Eine der Zahlen wird nicht angenommen.");
}

TEST_F(ExportWindowTest, SaveOffersTheTaskAsNameAndWritesTheChosenFormat) {
    Select(1);
    // No extension typed, so the SVG filter decides and the file is "blatt.svg".
    answer = ExportActions::SaveChoice{dir.filePath("blatt"), kSvgFilter};
    Keys(form->SecondField(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(offered[0].start.endsWith("/Division 1458 durch 143.pdf"))
        << offered[0].start.toStdString();
    EXPECT_EQ(offered[0].filters, SaveFilters().join(u'|') + u'|' + kPdfFilter);
    QFile svg(dir.filePath("blatt.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The file must match a separate rendering byte for byte, so the same task has to give the
    // same SVG each time.
    EXPECT_EQ(svg.readAll(), RenderSvg(TaskInput{Mode::Division, "1458", "143", {1022, 609}}));

    // Here the typed ".png" has to win over the chosen PDF filter.
    answer = ExportActions::SaveChoice{dir.filePath("blatt.png"), kPdfFilter};
    actions->Save()->trigger();
    EXPECT_EQ(Rgb32(QImage(dir.filePath("blatt.png"))), Rgb32(form->Worksheet()->Picture()));
    // The next dialog starts where the last file went.
    EXPECT_EQ(offered[1].start, dir.filePath("Division 1458 durch 143.pdf"));

    answer = ExportActions::SaveChoice{dir.filePath("blatt"), kPdfFilter};
    actions->Save()->trigger();
    QFile pdf(dir.filePath("blatt.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    EXPECT_TRUE(boxes.empty());
    // One file for each of the three saves: SVG, PNG and PDF.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3); // no temporary left over
}

TEST_F(ExportWindowTest, FailedSaveShowsOneGermanBoxNamingTheFileAndCancelDoesNothing) {
    // The folder "fehlt" is not created, so writing must fail, and for a reason that is known
    // beforehand.
    const QString target = dir.filePath("fehlt/blatt.pdf");
    answer = ExportActions::SaveChoice{target, kPdfFilter};
    actions->Save()->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, ApplicationTitle());
    // The reason, known by its error number, in German.
    const QString sentence =
        QStringLiteral("Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden.\n\n")
            .arg(QDir::toNativeSeparators(target));
    EXPECT_TRUE(boxes[0].text.startsWith(sentence)) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].text, sentence + QStringLiteral("Den Ordner gibt es nicht."));
    EXPECT_FALSE(QFile::exists(target));

    // Now Cancel: the dialog is offered a second time, but no second box appears. The listing
    // includes folders, so the failed save may not have created "fehlt" either.
    answer.reset();
    actions->Save()->trigger();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_TRUE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ExportWindowTest, PrintingGoesThroughQPrinterLikeThePdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (Debian poppler-utils)";
    Select(1);
    const QString path = dir.filePath("gedruckt.pdf");
    // Starts with the opposite of the expected value, so the check below also fails if the print
    // dialog is never called.
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    // Plays the user who accepts, and sends the job to a PDF file. Document name and orientation
    // are read here, so they must be set before the dialog opens.
    actions->SetPrintDialog([&](QPrinter& printer) {
        orientation = printer.pageLayout().orientation();
        EXPECT_EQ(printer.docName(), "Division 1458 durch 143");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    Keys(form->FirstField(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(orientation, QPageLayout::Portrait);
    QProcess text;
    // The "-" makes pdftotext write to standard output instead of a file.
    text.start("pdftotext", {path, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "1458 : 143 = 10,195804");
    EXPECT_EQ(lines[1], "- 143");

    // Cancelled: nothing printed.
    QFile::remove(path);
    actions->SetPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return false;
    });
    actions->Print()->trigger();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(boxes.empty());

    // A printer that takes no job (here: its file cannot be written): one box.
    const QString nowhere = dir.filePath("fehlt/gedruckt.pdf");
    actions->SetPrintDialog([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(nowhere);
        return true;
    });
    actions->Print()->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden.\n\n"
                                            "Die Datei „%1“ kann nicht geschrieben werden.")
                                 .arg(nowhere));
    // The status names the task without its result.
    EXPECT_EQ(actions->Status(), "Nicht gedruckt: 1458 : 143");
}

} // namespace

namespace {

// A printer at 1200 dpi with the PDF's margins puts every word where the saved
// PDF has it: the print path places the sheet as the PDF does, in the printer's
// own units.
TEST_F(ExportWindowTest, PrinterAtHighResolutionPlacesTheWordsAsThePdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (Debian poppler-utils)";
    // Item 0 is the multiplication, item 1 the division. Each writes files of its own, as the
    // number goes into their names.
    for (const int mode : {0, 1}) {
        Select(mode);
        const QString path = dir.filePath(QStringLiteral("gedruckt%1.pdf").arg(mode));
        actions->SetPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setResolution(1200);
            // Words can only match if both pages leave the same margins, so the printer gets those
            // of the saved PDF.
            printer.setPageMargins(
                QMarginsF(kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm),
                QPageLayout::Millimeter);
            return true;
        });
        actions->Print()->trigger();
        QFile pdf(dir.filePath(QStringLiteral("gespeichert%1.pdf").arg(mode)));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(RenderPdf(form->CurrentTask()));
        // Closing writes out what is still buffered; PdfWords opens the file by name and would
        // otherwise find it incomplete.
        pdf.close();

        const std::vector<PdfWord> printed = PdfWords(path);
        const std::vector<PdfWord> saved = PdfWords(pdf.fileName());
        ASSERT_FALSE(saved.empty());
        // Must stop the test when the counts differ, as the loop uses one index for both lists.
        // The check before it keeps two empty lists from passing as equal.
        ASSERT_EQ(printed.size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(printed[i].text, saved[i].text);
            // Leaves room for rounding to the printer's finer grid, while a sheet that is shifted
            // or scaled by more than that fails.
            EXPECT_NEAR(printed[i].xMin, saved[i].xMin, 0.5) << saved[i].text.toStdString();
            EXPECT_NEAR(printed[i].yMin, saved[i].yMin, 0.5) << saved[i].text.toStdString();
        }
    }
}

} // namespace
