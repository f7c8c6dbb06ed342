#pragma once
// Widget tests run with a real QApplication on the offscreen platform (also while CTest lists
// the tests, before its environment settings apply), in the window's own style and palette,
// under the German locale of the program's users (tests/test_locale.h).
#include "tests/ui/window_application.h"

#include <gtest/gtest.h>

inline int RunWidgetTests(int argc, char** argv) {
    if (!PrepareWindowApplication())
        return 1;
    QApplication app(argc, argv);
    UseWindowStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
