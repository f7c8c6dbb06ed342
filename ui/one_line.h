#pragma once

#include <QString>

#include <cstdio>

// A message the program prints in one line, whatever the user's text in it holds: a control
// character (a line break, a terminal's escape) becomes U+FFFD, as a byte that is no UTF-8
// already does when Qt reads the arguments.
inline QString OneLine(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text;
}

// Every refusal the program prints goes out this way: one line on standard error.
inline void PrintErrorLine(const QString& text) {
    std::fprintf(stderr, "%s\n", OneLine(text).toUtf8().constData());
}
