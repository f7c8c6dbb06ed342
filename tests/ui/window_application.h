#pragma once
// The application a program that starts the window for a test runs: the offscreen platform
// (unless the environment names another) under the test locale, in the window's own style and
// palette, as the program sets them.
#include "tests/test_locale.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// Before the application is made; false, with a message, where the test locale is missing.
inline bool PrepareWindowApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return UseTestLocale();
}

// After the application is made.
inline void UseWindowStyle() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}
