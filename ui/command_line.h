#pragma once

#include "session/setting.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// What the command line asks for: a lesson's setting to start from, and with `exportFile` a
// picture written without showing the window.
struct StartOptions {
    Setting setting;
    QString exportFile;
    // With `csvFile` the drawn curves as CSV (as the menu's CSV command writes them).
    QString csvFile;
    // The page's address that "Link kopieren" and "QR-Code zeigen" give the link with (from
    // --page-address or GITTERBEUGUNG_PAGE_ADDRESS, session/setting_link.h); empty: none.
    std::string pageAddress;
};

// The outcome of reading the arguments: start (with the options), or end at once with a
// status after printing help, the version or an error.
struct CommandLine {
    std::optional<StartOptions> start;
    int exitStatus = 0;
};

// Reads the arguments (argv[0] first). --help and --version print to standard output and end
// with status 0; a value that is not allowed (an address in GITTERBEUGUNG_PAGE_ADDRESS too) prints one line
// naming the option and what it takes to standard error and ends with status 2. Needs an application object
// (any kind) for the language of its texts.
CommandLine ReadCommandLine(const QStringList& arguments);
