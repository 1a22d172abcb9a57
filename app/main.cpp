#include "app/language.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QHashSeed>

int main(int argc, char** argv) {
    // The PDF writer writes its fonts in the order of a hash; a fixed seed makes
    // an exercise sheet saved with a given seed the same file on every run.
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.schriftlich.Schriftlich"));
    schriftlich::InstallLanguage(schriftlich::RememberedLanguage());
    schriftlich::MainWindow window;
    window.show();
    application.exec();
    return 0;
}
