#pragma once

#include <QColor>
#include <cstdint>

namespace schriftlich {

// Colours are kept as the worksheets name them: $00BBGGRR values, or a system
// colour that stands for a colour of the user's scheme and is resolved when drawn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWindowText = 0xFF000008;

// The grey of the top bar, $F0F0F0.
inline constexpr TColor clBarGrey = 15790320;

// clWindowText resolves to the application palette's window-text colour.
QColor ResolveColor(TColor color);

// Where a drawing ends up. On paper, which is often copied in black and white,
// the blue of carries and their notes is drawn in navy, dark enough to come
// through a copy; every other colour stays as it is on the screen.
enum class Ink { Screen, Paper };

// ResolveColor, then the colour that `ink` draws it in.
QColor ResolveColor(TColor color, Ink ink);

} // namespace schriftlich
