#include "multiplication/worksheet.h"

namespace schriftlich {

void DrawProducts(Canvas&, const FactorRow&) {}

} // namespace schriftlich
