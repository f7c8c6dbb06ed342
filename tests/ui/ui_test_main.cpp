/*
 * Hands the command line to the shared widget test runner.
 */
#include "tests/ui/widget_test_main.h"

int main(int argc, char** argv) {
    return RunWidgetTests(argc, argv);
}
