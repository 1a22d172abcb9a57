#pragma once

// What all fuzzers share: one offscreen Qt application for the whole run, the
// split of the fuzzer's bytes into the two field texts, the worksheet's size in
// the window, the redraw, and the report of a broken invariant.
//
// Each mode has two targets built from the same source. The pixel target
// (FUZZ_PIXELS 1) redraws on a real surface as the window does and also checks
// what only pixels show; the recording target (FUZZ_PIXELS 0) draws the worksheet
// on a canvas that only records its operations, which is what every other
// invariant reads, at a small fraction of the cost, so that far more inputs are
// tried.

#include "drawing/drawops.h"
#include "numbers/integertext.h"
#include "redraw/redraw.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The paint box of the window as stored.
using schriftlich::kSheetSize;

#ifndef FUZZ_PIXELS
#error "FUZZ_PIXELS must be 1 (real surface) or 0 (operations only)"
#endif
inline constexpr bool kPixels = FUZZ_PIXELS != 0;

struct Fields {
    QString text1, text2;
};

// UTF-8: the first field's text up to the first newline or NUL byte, the second
// field's text up to the next one; only the first bytes are used, so that one run
// stays short.
Fields SplitInput(const std::uint8_t* data, std::size_t size);

// One redraw of `mode` for the two texts on the window's sheet, its operations
// appended to `ops`. Without pixels the picture's image is null.
schriftlich::Picture DrawWorksheet(schriftlich::Mode mode, const Fields& fields,
                                   schriftlich::DrawOps& ops);
// The same for a whole task (a method's options set).
schriftlich::Picture DrawWorksheet(const schriftlich::TaskInput& task, schriftlich::DrawOps& ops);

// The check reads the fields of `task` as its worksheet does: where the
// worksheet refused a text that is no number (`refused`), the check refuses it
// with the same words; where the worksheet was drawn, the check takes the task.
// Both fields are read together, so a refused field beside one too long to
// draw is refused by both.
void CheckReadsAlike(const Fields& fields, const schriftlich::TaskInput& task,
                     const schriftlich::EConvertError* refused, bool drawn);

// The same fields in every other country's forms of `mode`: each draws or
// refuses (EConvertError) and fails in no other way, and the working its method
// computes without a canvas states the answer the sheet states.
void CheckEveryCountrysForms(schriftlich::Mode mode, const Fields& fields);

// Prints what broke, with the two texts, and aborts so the fuzzer keeps the input.
[[noreturn]] void Fail(const Fields& fields, const std::string& what);

// True when every pixel of `image` is white.
bool AllWhite(const QImage& image);

std::string Quoted(const QString& text);

} // namespace fuzz
