// schriftlich-sheet: an exercise sheet with its solutions as a PDF, without a
// display. Everything but setting up the process lives in RunSheet.
#include "tools/headless.h"
#include "tools/sheet_command.h"

int main(int argc, char** argv) {
    return schriftlich::RunHeadless(argc, argv, schriftlich::RunSheet);
}
