#include "app/falgebra.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    schriftlich::TFalgebra Falgebra;
    Falgebra.show();
    return app.exec() == 0 ? 0 : 0;
}
