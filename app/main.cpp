#include "app/falgebra.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    schriftlich::TFalgebra Falgebra;
    Falgebra.show();
    application.exec();
    return 0;
}
