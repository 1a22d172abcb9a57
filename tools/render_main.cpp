// schriftlich-render: draws one worksheet without a display. Everything but
// setting up the process lives in RunRender.
#include "tools/frame.h"
#include "tools/render_command.h"

int main(int argc, char** argv) {
    return schriftlich::cli::RunHeadless(argc, argv, schriftlich::RunRender);
}
