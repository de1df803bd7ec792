// Saves a picture of the whole X screen to a PNG: the screenshots of the start-up road are taken
// with it under Xvfb while the program runs.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grabscreen FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "grabscreen: cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
