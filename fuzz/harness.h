#pragma once

// What both fuzzers share: one offscreen Qt application for the whole run, the
// split of the fuzzer's bytes into the two field texts, the worksheet's size in
// the window, and the report of a broken invariant.

#include "drawing/drawops.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The paint box of the window as stored.
inline const QSize kSheetSize(1022, 609);

struct Fields {
    QString text1, text2;
};

// UTF-8: the first field's text up to the first newline or NUL byte, the second
// field's text up to the next one; only the first bytes are used, so that one run
// stays short.
Fields SplitInput(const std::uint8_t* data, std::size_t size);

// Prints what broke, with the two texts, and aborts so the fuzzer keeps the input.
[[noreturn]] void Fail(const Fields& fields, const std::string& what);

// True when every pixel of `image` is white.
bool AllWhite(const QImage& image);

std::string Quoted(const QString& text);

} // namespace fuzz
