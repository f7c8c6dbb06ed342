// The window on a screen of doubled resolution: every logical pixel is 2 × 2 device pixels.
// The scale must be set before the application starts, so these tests have a program of their own.
#include "tests/ui/widget_test_main.h"

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    return RunWidgetTests(argc, argv);
}
