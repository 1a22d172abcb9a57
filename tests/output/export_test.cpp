#include "numbers/integertext.h"
#include "output/export.h"
#include "support/pdf_words.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

const QSize kSheet(1022, 609);

QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The first thin line the worksheet draws, and the number of them.
std::optional<LineOp> FirstThinLine(const DrawOps& ops) {
    for (const DrawOp& op : ops)
        if (const auto* line = std::get_if<LineOp>(&op); line && line->width == 1) return *line;
    return std::nullopt;
}

TEST(ImageScale, OneIsExactlyTheRedrawAndOpsAreInWorksheetPixelsAtEveryScale) {
    DrawOps redrawOps;
    const Picture redraw = Redraw(TaskInput{Mode::Division, "1458", "143", kSheet}, &redrawOps);
    DrawOps ops1;
    const Picture one = RenderImage(TaskInput{Mode::Division, "1458", "143", kSheet}, 1, &ops1);
    EXPECT_EQ(one.image, redraw.image);
    EXPECT_EQ(ops1, redrawOps);
    for (const qreal scale : {2.0, 3.0, 1.5}) {
        SCOPED_TRACE(scale);
        DrawOps ops;
        const Picture picture =
            RenderImage(TaskInput{Mode::Division, "1458", "143", kSheet}, scale, &ops);
        EXPECT_EQ(ops, redrawOps);
        EXPECT_EQ(picture.bounds, redraw.bounds);
        EXPECT_EQ(picture.facts, redraw.facts);
        EXPECT_EQ(picture.image.size(),
                  QSize(qCeil(kSheet.width() * scale), qCeil(kSheet.height() * scale)));
        EXPECT_EQ(picture.image.devicePixelRatio(), scale);
    }
}

TEST(ImageScale, TwoDrawsTheLayoutAtDoubleResolutionNotTheEnlargedPicture) {
    DrawOps ops;
    const Picture one =
        RenderImage(TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}, 1, &ops);
    const QImage two =
        Rgb32(RenderImage(TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}, 2).image);
    const QImage enlarged = Rgb32(one.image.scaled(kSheet * 2));
    EXPECT_NE(two, enlarged);

    // A one-pixel rule of the 1× sheet is exactly two device pixels thick at 2×.
    const auto rule = FirstThinLine(ops);
    ASSERT_TRUE(rule.has_value());
    ASSERT_EQ(rule->y1, rule->y2);
    const int x = rule->x1 + rule->x2; // the middle of the rule, in 2× pixels
    const QRgb ink = two.pixel(x, 2 * rule->y1);
    EXPECT_NE(ink, qRgb(255, 255, 255));
    EXPECT_EQ(two.pixel(x, 2 * rule->y1 + 1), ink);
    EXPECT_EQ(two.pixel(x, 2 * rule->y1 - 1), qRgb(255, 255, 255));
    EXPECT_EQ(two.pixel(x, 2 * rule->y1 + 2), qRgb(255, 255, 255));

    // Glyphs are drawn from their outlines at the doubled size, so their edges
    // fall inside the 2 × 2 blocks that an enlarged 1× picture paints in one
    // colour each.
    int ownEdges = 0;
    for (int y = 0; y + 1 < two.height(); y += 2)
        for (int x2 = 0; x2 + 1 < two.width(); x2 += 2)
            if (two.pixel(x2, y) != two.pixel(x2 + 1, y + 1)) ++ownEdges;
    EXPECT_GT(ownEdges, 100);
}

// How far two pictures of the same size differ: the pixels that differ, and the
// largest difference of one colour channel.
struct Difference {
    int pixels = 0;
    int largest = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q) continue;
            ++d.pixels;
            d.largest = std::max({d.largest, std::abs(qRed(p) - qRed(q)),
                                  std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

// The same sheet with every glyph painted by Qt itself: a clip (even one that
// clips nothing) keeps the canvas from copying glyph pixels.
QImage PaintedByQt(const TaskInput& task, qreal scale) {
    QImage image(qCeil(task.size.width() * scale), qCeil(task.size.height() * scale),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(0, 0), task.size));
    DrawWorksheet(painter, task);
    return image;
}

// Glyphs are copied from a cache wherever they land on one colour, at every
// scale whose glyph positions are exact binary fractions. The copies are Qt's
// own pixels as long as Qt keeps the glyph in its glyph cache (up to 64 device
// pixels: the 20-point digits up to a ratio of 2.25). Larger glyphs Qt fills from
// an outline it builds in the painter's coordinates at the glyph's place, with
// divisions by 3, so that the same glyph filled at two places differs in the
// last bits of some coordinates, and now and then in how finely a curve is cut
// into lines. Their copies, all filled at one place, differ from Qt's own at a
// few anti-aliased edge pixels, never in shape or place.
TEST(ImageScale, CopiedGlyphsAreQtsOwnPixelsAtEveryScale) {
    TaskInput school{Mode::Division, "1", "97"};
    school.division.layout = DivisionLayout::School;
    const TaskInput tasks[] = {
        {Mode::Multiplication, "999999999", "999999999"},
        {Mode::Multiplication, "1,23456789", "98765,4321"},
        // The marked third step: text on the marker's colour and across it.
        {Mode::Multiplication, "145,8", "14,03", kSheet, {3, true}},
        {Mode::Division, "1", "97"},
        {Mode::Division, "1458", "143", kSheet, {5, true}},
        // Glyphs cut off at the edges of a small sheet.
        {Mode::Division, "2147483647", "3", QSize(260, 170)},
        // Digits on squared paper.
        school,
    };
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0})
        for (const TaskInput& task : tasks) {
            SCOPED_TRACE(testing::Message() << task.text1.toStdString() << " "
                                            << task.text2.toStdString() << " at " << scale);
            const QImage ours = RenderImage(task, scale).image;
            const QImage qt = PaintedByQt(task, scale);
            ASSERT_EQ(ours.size(), qt.size());
            const Difference d = Compare(ours, qt);
            if (scale <= 2.25) {
                EXPECT_EQ(d.pixels, 0);
            } else {
                EXPECT_LE(d.largest, 64);
                EXPECT_LE(d.pixels, 200);
            }
        }
}

TEST(ImageScale, RefusedOperandsThrowAtEveryScale) {
    for (const qreal scale : {1.0, 2.0})
        EXPECT_THROW(RenderImage(TaskInput{Mode::Multiplication, "12a", "1", kSheet}, scale),
                     EConvertError);
}

TEST(Crop, DrawnBoundsPlusTheMarginOrTheWholeSheetWhenBlank) {
    EXPECT_EQ(
        CropRect(QRect(100, 20, 300, 200), kSheet),
        QRect(100 - kCropMargin, 20 - kCropMargin, 300 + 2 * kCropMargin, 200 + 2 * kCropMargin));
    EXPECT_EQ(CropRect(QRect(), kSheet), QRect(QPoint(0, 0), kSheet));
}

TEST(Placement, FullSizeWhenItFitsOtherwiseScaledDownCentredAcrossAtTheTop) {
    struct Case {
        QSizeF area, crop;
        PagePlacement expected;
    };
    const Case cases[] = {
        {{700, 1000}, {300, 200}, {1, {200, 0}}},
        {{700, 1000}, {700, 1000}, {1, {0, 0}}},
        {{700, 1000}, {1400, 500}, {0.5, {0, 0}}},
        {{700, 1000}, {350, 2000}, {0.5, {262.5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crop.width());
        EXPECT_EQ(PlaceOnPage(c.area, c.crop), c.expected);
    }
}

TEST(Placement, PortraitWhenItFitsThenLandscapeThenTheOrientationThatShrinksLess) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
    // The printable area of A4 with 10 mm margins: 190 × 277 mm, 718 × 1047 px.
    struct Case {
        QSizeF crop;
        QPageLayout::Orientation expected;
    };
    const Case cases[] = {
        {{700, 1000}, QPageLayout::Portrait},  {{800, 300}, QPageLayout::Landscape},
        {{2000, 700}, QPageLayout::Landscape}, {{700, 3000}, QPageLayout::Portrait},
        {{1040, 1040}, QPageLayout::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crop.width());
        EXPECT_EQ(ChooseOrientation(a4, c.crop), c.expected);
    }
}

TEST(FileName, NamesTheTaskInGerman) {
    EXPECT_EQ(SheetFileName(*Redraw(TaskInput{Mode::Division, "1458", "143", kSheet}).facts),
              "Division 1458 durch 143");
    EXPECT_EQ(
        SheetFileName(*Redraw(TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}).facts),
        "Multiplikation 145,8 mal 14,03");
    EXPECT_EQ(SheetFileName(
                  WorksheetFacts::Of(Mode::Division, Working{"1/2", "3:4", "", "", {}, {}, {}})),
              "Division 1_2 durch 3_4");
}

// Poppler's command-line readers, as users' PDF tools see the file.
class Poppler : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdffonts", "pdfimages", "pdfinfo"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (Debian poppler-utils)";
    }

    QString Write(const QByteArray& pdf) {
        const QString path = dir.filePath(QStringLiteral("sheet%1.pdf").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        return path;
    }

    static QString Run(const QString& tool, const QStringList& args) {
        QProcess process;
        process.start(tool, args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QByteArray complaints = process.readAllStandardError();
        EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The lines of the page's text, blank ones left out, in reading order.
    static QStringList TextLines(const QString& path) {
        QStringList lines;
        for (const QString& line : Run("pdftotext", {"-layout", path, "-"}).split(u'\n')) {
            const QString simplified = line.simplified();
            if (!simplified.isEmpty()) lines << simplified;
        }
        return lines;
    }

    QTemporaryDir dir;
    int files = 0;
};

TEST_F(Poppler, MultiplicationIsSearchableTextInReadingOrderWithEmbeddedFontsAndNoImages) {
    const QString path =
        Write(RenderPdf(TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}));
    const QStringList expected = {
        "1458 · 1403",  "1458 1458 · 1",          "+ 5832 1458 · 4",
        "+ 0 1458 · 0", "+ 4374 1458 · 3",        "Übertrag 1 1 1",
        "2045574",      "Gesamtkommastellen = 3", "Ergebnis = 2045,574",
    };
    EXPECT_EQ(TextLines(path), expected);

    const QStringList fonts = Run("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        // name type... encoding emb sub uni object ID
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5);
        EXPECT_EQ(columns[columns.size() - 5], "yes") << font.toStdString(); // embedded
    }
    // Only the two header lines: no raster image anywhere.
    EXPECT_EQ(Run("pdfimages", {"-list", path}).split(u'\n', Qt::SkipEmptyParts).size(), 2);

    const QString info = Run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +145,8 · 14,03\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n")));
    // Too wide for portrait at full size, so turned to landscape.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +842 x 595 pts \\(A4\\)")))
        << info.toStdString();
}

TEST_F(Poppler, DivisionReadsDownTheStepsOnAPortraitPage) {
    const QString path = Write(RenderPdf(TaskInput{Mode::Division, "1458", "143", kSheet}));
    const QStringList expected = {
        "1458 : 143 = 10,195804",
        "- 143",
        "280",
        "- 143",
        "1370",
        "- 1287",
        "830",
        "- 715",
        "1150",
        "- 1144",
        "60",
        "600",
        "- 572",
        "280",
    };
    EXPECT_EQ(TextLines(path), expected);
    const QString info = Run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +1458 : 143\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")));
}

TEST_F(Poppler, BlankSheetIsAnEmptyPage) {
    const QString path = Write(RenderPdf(TaskInput{Mode::Division, "0", "3", kSheet}));
    EXPECT_TRUE(TextLines(path).isEmpty());
    EXPECT_TRUE(Run("pdfinfo", {path}).contains(QRegularExpression("Pages: +1\n")));
}

// Where each text of the worksheet must land on an A4 page with 10 mm margins:
// the crop placed in the printable area, one worksheet pixel 1/96 inch, in
// points from the page's corner. Each text's first word is looked up there.
struct Landing {
    QString word;
    double x, y; // points
};
std::vector<Landing> ExpectedLandings(const TaskInput& task, QPageLayout::Orientation orientation) {
    DrawOps ops;
    const WorksheetDrawing layout = LayOutWorksheet(task, &ops);
    const QRect crop = CropRect(layout.bounds, task.size);
    QPageLayout page(
        QPageSize(QPageSize::A4), orientation,
        QMarginsF(kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm),
        QPageLayout::Millimeter);
    const QRectF area = page.paintRect(QPageLayout::Point);
    constexpr double kPointsPerPixel = 72.0 / kSheetPixelsPerInch;
    const PagePlacement place = PlaceOnPage(area.size() / kPointsPerPixel, crop.size());
    std::vector<Landing> landings;
    for (const DrawOp& op : ops)
        if (const auto* text = std::get_if<TextOp>(&op)) {
            const QString first = text->s.simplified().section(u' ', 0, 0);
            if (first.isEmpty()) continue;
            landings.push_back(
                {first,
                 area.left() +
                     (place.topLeft.x() + (text->x - crop.left()) * place.scale) * kPointsPerPixel,
                 area.top() +
                     (place.topLeft.y() + (text->y - crop.top()) * place.scale) * kPointsPerPixel});
        }
    return landings;
}

// Every text is on the page within a point of where it belongs: the first text
// of each row starts a word there; a text further right may have run into the
// word before it (single digits in neighbouring cells read as one number), so it
// lies within a word of its row that holds it.
void ExpectLandings(const QString& path, const std::vector<Landing>& landings) {
    const std::vector<PdfWord> words = PdfWords(path);
    ASSERT_FALSE(words.empty());
    constexpr double kTolerance = 1.0; // points
    for (const Landing& landing : landings) {
        bool first = true;
        for (const Landing& other : landings)
            first = first && !(std::abs(other.y - landing.y) < kTolerance && other.x < landing.x);
        bool found = false;
        for (const PdfWord& word : words) {
            if (std::abs(word.yMin - landing.y) >= kTolerance) continue;
            if (first)
                found = found || (word.text.startsWith(landing.word) &&
                                  std::abs(word.xMin - landing.x) < kTolerance);
            else
                found = found || (word.text.contains(landing.word) &&
                                  word.xMin - kTolerance < landing.x && landing.x < word.xMax);
        }
        EXPECT_TRUE(found) << landing.word.toStdString() << " at " << landing.x << ", "
                           << landing.y;
    }
}

// The page placement read back from the PDF: the crop moved to the printable
// area, worksheet pixels turned into the device's units. A writer at 1200 dpi,
// as a printer at high resolution is, puts every text where the 96-dpi PDF does.
TEST_F(Poppler, TextsLandWhereThePlacementPutsThemAtEveryResolution) {
    const struct {
        TaskInput task;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {TaskInput{Mode::Division, "1458", "143", kSheet}, QPageLayout::Portrait},
        {TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}, QPageLayout::Landscape},
        // Wider than the page: scaled down.
        {TaskInput{Mode::Multiplication, "999999999", "999999999", QSize(2400, 609)},
         QPageLayout::Landscape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task.text1.toStdString() + " / " + c.task.text2.toStdString());
        const std::vector<Landing> landings = ExpectedLandings(c.task, c.orientation);
        ASSERT_FALSE(landings.empty());
        ExpectLandings(Write(RenderPdf(c.task)), landings);

        QByteArray printed;
        {
            QBuffer buffer(&printed);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(
                QPageSize(QPageSize::A4), c.orientation,
                QMarginsF(kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm),
                QPageLayout::Millimeter));
            QPainter painter(&writer);
            const QRect crop = CropRect(LayOutWorksheet(c.task).bounds, c.task.size);
            DrawOnPage(painter, writer, c.task, crop);
        }
        ExpectLandings(Write(printed), landings);
    }
}

// Every entry of the cross-reference table points at the start of its object.
void ExpectConsistentCrossReferences(const QByteArray& pdf) {
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    ASSERT_GT(table, 0);
    static const QRegularExpression entry(QStringLiteral("^(\\d{10}) 00000 n $"),
                                          QRegularExpression::MultilineOption);
    int object = 0;
    const QString entries = QString::fromLatin1(pdf.mid(table, pdf.indexOf("trailer", table)));
    for (auto it = entry.globalMatch(entries); it.hasNext();) {
        const qsizetype offset = it.next().captured(1).toLongLong();
        ++object;
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj"))
            << "object " << object;
    }
    EXPECT_GT(object, 3);
    const qsizetype start = pdf.lastIndexOf("startxref\n") + 10;
    EXPECT_EQ(pdf.mid(start, pdf.indexOf('\n', start) - start).toLongLong(), table + 1);
}

TEST_F(Poppler, FixedCreationDateGivesTheSameBytesEveryTime) {
    const QDateTime date(QDate(2024, 5, 17), QTime(8, 30, 0), Qt::UTC);
    const QByteArray first =
        RenderPdf(TaskInput{Mode::Division, "1", "7", kSheet}, PdfOptions{date});
    const QByteArray second =
        RenderPdf(TaskInput{Mode::Division, "1", "7", kSheet}, PdfOptions{date});
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.contains("/CreationDate (D:20240517083000Z)"));
    ExpectConsistentCrossReferences(first);
    ExpectConsistentCrossReferences(RenderPdf(TaskInput{Mode::Division, "1", "7", kSheet}));
    const QString info = Run("pdfinfo", {Write(first)});
    EXPECT_TRUE(info.contains(QRegularExpression("CreationDate: +Fri May 17 08:30:00 2024")))
        << info.toStdString();
}

struct SvgContent {
    QStringList texts; // non-empty <text> elements, in document order
    QString viewBox;
    QString title;
};

// Parsed as XML; a document that is not well-formed fails the test.
SvgContent ParseSvg(const QByteArray& svg) {
    SvgContent content;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("svg")) {
            content.viewBox = xml.attributes().value("viewBox").toString();
        } else if (xml.name() == QLatin1String("title")) {
            content.title = xml.readElementText();
        } else if (xml.name() == QLatin1String("text")) {
            const QString text = xml.readElementText();
            if (!text.isEmpty()) content.texts << text;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

TEST(Svg, TextElementsHoldTheWorksheetsTextsAndTheViewIsTheCrop) {
    const SvgContent division =
        ParseSvg(RenderSvg(TaskInput{Mode::Division, "1458", "143", kSheet}));
    EXPECT_EQ(division.texts,
              (QStringList{"1458 : 143 = ", "- 143", "280", "- 143", "1370", "- 1287", "830",
                           "- 715", "1150", "- 1144", "60", "600", "- 572", "280", "10,195804"}));
    const QRect crop =
        CropRect(Redraw(TaskInput{Mode::Division, "1458", "143", kSheet}).bounds, kSheet);
    EXPECT_EQ(division.viewBox, QStringLiteral("%1 %2 %3 %4")
                                    .arg(crop.x())
                                    .arg(crop.y())
                                    .arg(crop.width())
                                    .arg(crop.height()));
    EXPECT_EQ(division.title, "1458 : 143");

    const SvgContent multiplication =
        ParseSvg(RenderSvg(TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}));
    for (const char* text :
         {"Ergebnis = ", "2045,574", "Gesamtkommastellen = 3", "\u00DCbertrag", "1458 \u00B7 3"})
        EXPECT_TRUE(multiplication.texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(multiplication.title, "145,8 \u00B7 14,03");

    EXPECT_TRUE(ParseSvg(RenderSvg(TaskInput{Mode::Division, "0", "1", kSheet})).texts.isEmpty());
}

} // namespace
