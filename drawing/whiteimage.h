#pragma once

#include <QImage>
#include <QSize>

namespace schriftlich {

// A white 32-bit image of `size` device pixels to draw a worksheet on; throws
// std::bad_alloc when there is no memory for it.
//
// Every keystroke draws a new worksheet image of the same size, and memory fresh
// from the system costs a page fault per 4 KiB when it is first touched: for a
// 1022 x 609 sheet several milliseconds on some machines, far more than drawing
// it. So the pixels of an image are kept when its last copy is gone and the next
// image of that size is drawn into them; fresh memory is taken from the system
// with its pages already in place. The pixels are exactly those of
// QImage(size, QImage::Format_RGB32) filled white.
QImage NewWhiteImage(QSize size);

} // namespace schriftlich
