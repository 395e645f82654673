// The baseline of the desktop benchmarks: the least a Qt program does to put one window of the
// game's size on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
