#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// An independent QR decoder for the tests: Debian's zbarimg (zbar-tools) run on a picture file,
// the text of the one QR code it finds; empty where it finds none. The path is set by CMake.
inline std::string ZbarDecoded(const std::string& path) {
    const std::string command =
        std::string(GITTER_ZBARIMG) + " --quiet --raw -Sdisable -Sqrcode.enable '" + path + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    pclose(pipe);
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// A grey picture (0 black, 255 white), row by row, written as a binary PGM for zbarimg.
inline void WritePgm(const std::string& path, int width, int height, const std::vector<unsigned char>& grey) {
    std::ofstream file(path, std::ios::binary);
    file << "P5\n" << width << ' ' << height << "\n255\n";
    file.write(reinterpret_cast<const char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
}
