#include "app/falgebra.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.schriftlich.Schriftlich"));
    schriftlich::TFalgebra Falgebra;
    Falgebra.show();
    application.exec();
    return 0;
}
