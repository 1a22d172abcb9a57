#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace schriftlich {

// Where the band goes on a sheet, in sheet pixels: `band` across the sheet,
// and the sheet drawn `scroll` pixels higher than it lies (0: where it lies).
struct BandPlace {
    QRect band;
    int scroll = 0;
    bool operator==(const BandPlace&) const = default;
};

// The rule that keeps the work in sight: a band of `height` at the bottom of a
// sheet of `sheet` size, where a worksheet rarely reaches, or at the top where
// the bottom band would cover `keepVisible` and the top one would not. Where
// both would cover it, beside the work in `side` (a strip at the right of the
// sheet, as SideStrip gives it; empty: none). Else at the bottom or the top for
// `mustSee` (the newest step, the practice cursor; inside `keepVisible`), and
// where both would cover that too, the sheet moves up under a bottom band
// until `mustSee` ends above the band (never further than its top edge
// allows). Empty rectangles need no room.
BandPlace PlaceBand(QSize sheet, int height, const QRect& keepVisible, const QRect& mustSee,
                    const QRect& side = {});

// The strip right of `whole` (the extent of the whole worksheet) where a band
// beside the work fits; empty where the work leaves too little room.
QRect SideStrip(QSize sheet, const QRect& whole);

// The height of the band that says `text` on a sheet of `sheet` size. Its
// letters are large for the back of a classroom, and smaller where that would
// take more than a third of the sheet.
int BandHeight(QSize sheet, const QString& text);

// `image` with a dark band across it that says `text` in large white letters,
// for the back of a classroom, placed by PlaceBand (the sheet moved up when
// that says so; beside `whole`, the extent of the whole worksheet, when the
// sentence fits there). The step mode and the practice mode say their
// sentences in it. `placed`, when given, receives the placement.
QImage WithBand(const QImage& image, const QString& text, const QRect& keepVisible,
                const QRect& mustSee = {}, const QRect& whole = {}, BandPlace* placed = nullptr);

} // namespace schriftlich
