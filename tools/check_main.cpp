// schriftlich-check: judges a pupil's answer and names the mistakes that lead
// to it. Everything but setting up the process lives in RunCheck.
#include "tools/check_command.h"
#include "tools/frame.h"

int main(int argc, char** argv) {
    return schriftlich::cli::RunHeadless(argc, argv, schriftlich::RunCheck);
}
