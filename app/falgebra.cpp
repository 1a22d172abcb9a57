#include "app/falgebra.h"

namespace schriftlich {

TFalgebra::TFalgebra(QWidget* parent) : QWidget(parent) {}

} // namespace schriftlich
