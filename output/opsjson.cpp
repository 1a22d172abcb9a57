/*
 * Builds each line as a QJsonObject and passes it to Line, which alone decides how an object
 * becomes bytes. The functions keep no state between calls, so the order of header, operations and
 * result is up to the caller. Colours go through HexColor, and optional ones through Color.
 */
#include "output/opsjson.h"

#include "drawing/canvas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace schriftlich {

namespace {

// Compact output has no line breaks of its own, and one inside a string is escaped, so the newline
// added here is the only one and ends the record. QJsonObject sorts its keys, so they come out
// alphabetically, not in the order written below.
QByteArray Line(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// An unset colour becomes an explicit null, so "bg" and "fill" are present in every text and
// polygon line.
QJsonValue Color(const std::optional<QRgb>& rgb) {
    return rgb ? QJsonValue(HexColor(*rgb)) : QJsonValue(QJsonValue::Null);
}

// The characters the worksheets draw: printable ASCII, "·", "Ü", "ü" and the
// minus sign "−" of the subtraction.
QList<char32_t> PublishedCharacters() {
    QList<char32_t> chars;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        chars.push_back(c);
    chars << 0xB7 << 0xDC << 0xFC << 0x2212;
    return chars;
}

QJsonObject FontObject(int points, FontStyle style) {
    const QString name = QStringLiteral("Verdana");
    const FontFacts facts = DescribeFont(name, points, style);
    QJsonObject advances;
    // The length 1 is needed because c is a single code point with no terminator after it.
    for (char32_t c : PublishedCharacters())
        advances.insert(QString::fromUcs4(&c, 1), CharAdvance(name, points, style, c));
    return QJsonObject{{"family", facts.family}, {"height", facts.height}, {"advances", advances}};
}

// Visitor for std::visit: a new alternative in DrawOp needs an overload here, or OpLine no longer
// compiles.
struct OpToJson {
    QJsonObject operator()(const TextOp& op) const {
        return {{"op", "text"},
                {"x", op.x},
                {"y", op.y},
                {"s", op.s},
                {"font", QJsonObject{{"size", op.size}, {"bold", op.bold}}},
                {"color", HexColor(op.color)},
                {"bg", Color(op.bg)}};
    }
    QJsonObject operator()(const LineOp& op) const {
        return {{"op", "line"},
                {"x1", op.x1},
                {"y1", op.y1},
                {"x2", op.x2},
                {"y2", op.y2},
                {"width", op.width},
                {"color", HexColor(op.color)}};
    }
    QJsonObject operator()(const PolygonOp& op) const {
        QJsonArray points;
        // Each point is an [x, y] pair, so a triangle reads [[0,0],[8,0],[4,6]].
        for (const auto& p : op.points)
            points.append(QJsonArray{p[0], p[1]});
        return {{"op", "polygon"},
                {"points", points},
                {"pen", HexColor(op.pen)},
                {"width", op.width},
                {"fill", Color(op.fill)}};
    }
};

} // namespace

QByteArray OpsHeaderLine(QSize surface) {
    // The keys join the "size" and "bold" of a text operation: size 20 with bold true is looked up
    // as "20-bold". A font the drawing newly uses needs its entry here, or its texts have no
    // advances in the header.
    const QJsonObject fonts{{"20-bold", FontObject(20, FontStyle::Bold)},
                            {"16-bold", FontObject(16, FontStyle::Bold)},
                            {"10-bold", FontObject(10, FontStyle::Bold)},
                            {"10-regular", FontObject(10, FontStyle::Regular)}};
    return Line({{"surface", QJsonObject{{"width", surface.width()}, {"height", surface.height()}}},
                 {"dpi", FontDpi()},
                 {"fonts", fonts}});
}

QByteArray OpLine(const DrawOp& op) {
    return Line(std::visit(OpToJson{}, op));
}

QByteArray ResultLine(const QString& result, const QString& message) {
    QJsonObject object{{"result", result}};
    // A message passed with any other result is dropped.
    if (result == QLatin1String("error")) object.insert("message", message);
    return Line(object);
}

} // namespace schriftlich
