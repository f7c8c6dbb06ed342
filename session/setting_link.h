#pragma once

#include "session/setting.h"

#include <optional>
#include <string>
#include <string_view>

// The address a copied link and the QR code hand out: the page's address, "?", the setting's
// query and, for the English page, "&lang=en" (which the page reads and SettingFromQuery passes
// over). Without an address (a window given none) the query alone with its "?", as the window
// has always copied it: a page's address pasted before it makes the link.
std::string LinkOfSetting(std::string_view pageAddress, const Setting& setting, bool english);

// Where the desktop is given the page's address: the command line's option (--page-address)
// and, where that is not given, the environment variable, which a school sets once for every
// start from the menu.
inline constexpr const char* PageAddressOption = "page-address";
inline constexpr const char* PageAddressVariable = "GITTERBEUGUNG_PAGE_ADDRESS";

// The page's address as the desktop is given it (--page-address, GITTERBEUGUNG_PAGE_ADDRESS):
// an http or https address with a host, in printable ASCII without spaces; its query and
// fragment are cut off, since the link puts the setting's own there. Nothing for anything else:
// another scheme (ftp:, file:, javascript:), spaces or control characters, no host.
std::optional<std::string> PageAddressFromText(std::string_view text);
