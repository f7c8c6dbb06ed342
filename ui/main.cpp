#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Beugung und Interferenz am Gitter"));
    w.showMaximized();
    return app.exec();
}
