#include "ui/language.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!SetUpLanguage(argc, argv, QLocale::system()))
        return 2;
    // One style and its own palette everywhere, so the fixed control positions and the
    // colours look the same on every desktop, whatever its theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    TForm1 form;
    form.showMaximized();
    // Ask for the input focus at once: the first activation runs the first computation, and
    // without a window manager nobody else would hand the new window the focus.
    form.activateWindow();
    return app.exec();
}
