// schriftlich-render: draws one worksheet without a display. Everything but
// setting up the process lives in RunRender.
#include "tools/headless.h"
#include "tools/render_command.h"

int main(int argc, char** argv) {
    return schriftlich::RunHeadless(argc, argv, schriftlich::RunRender);
}
