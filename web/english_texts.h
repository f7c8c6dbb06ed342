#pragma once

// The English translation as a table (generated at build time from translations/*.ts).
struct EnglishText {
    const char* context;
    const char* german;
    const char* english;
};
extern const EnglishText EnglishTexts[];
extern const int EnglishTextCount;
