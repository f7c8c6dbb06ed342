#include "session/qr_code.h"

#include <qrcodegen/qrcodegen.hpp>

#include <algorithm>
#include <string>

namespace {
// Bytes the largest version (40) holds at level M in byte mode, the least dense of the modes.
constexpr std::size_t QrMaximumBytes = 2331;
} // namespace

QrModules QrCodeOf(std::string_view text) {
    using qrcodegen::QrCode;
    // The library throws for a text beyond the largest version, and the page's module is built
    // without exceptions: longer texts are turned away before.
    if (text.size() > QrMaximumBytes)
        return {};
    const QrCode code = QrCode::encodeText(std::string(text).c_str(), QrCode::Ecc::MEDIUM);
    QrModules modules;
    modules.size = code.getSize();
    modules.dark.resize(static_cast<std::size_t>(modules.size) * modules.size);
    for (int y = 0; y < modules.size; ++y)
        for (int x = 0; x < modules.size; ++x)
            modules.dark[static_cast<std::size_t>(y) * modules.size + x] = code.getModule(x, y);
    return modules;
}

int QrModulePixels(int size) {
    return std::max(QrMinimumModulePixels, QrTargetPixels / (size + 2 * QrQuietModules));
}

std::vector<Drawing> QrDrawings(const QrModules& code, int left, int top, int modulePixels) {
    std::vector<Drawing> drawings;
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size;) {
            if (!code.at(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < code.size && code.at(x, y))
                ++x;
            Drawing run;
            run.kind = DrawingKind::FilledRectangle;
            run.colour = {0, 0, 0};
            run.x = left + start * modulePixels;
            run.y = top + y * modulePixels;
            run.w = (x - start) * modulePixels;
            run.h = modulePixels;
            drawings.push_back(run);
        }
    return drawings;
}
