// schriftlich-sheet: an exercise sheet with its solutions as a PDF, without a
// display. Everything but setting up the process lives in RunSheet.
#include "tools/frame.h"
#include "tools/sheet_command.h"

int main(int argc, char** argv) {
    return schriftlich::cli::RunHeadless(argc, argv, schriftlich::RunSheet);
}
