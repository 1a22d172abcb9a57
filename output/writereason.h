#pragma once

#include "output/filewrite.h"

#include <QString>

namespace schriftlich {

// Why a write failed, in the user's language: the usual reasons by their error
// number, one sentence each from the message catalogue (context "Output", the
// German text its source), for the window and the programs alike; any other
// reason as the system or Qt gave it.
QString WriteFailureReason(const OutputError& error);

} // namespace schriftlich
