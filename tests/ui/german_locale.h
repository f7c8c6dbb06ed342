#pragma once
// The regional settings of the program's users, which the window tests give the window.
#include <QLocale>

inline const QLocale German(QLocale::German, QLocale::Germany);
