/*
 * Builds the figure that shows the setting's link as a QR code with the link written under it, or
 * a hint when no page address is known. QrCodeContentOf decides between the two and prepares code,
 * text lines and spoken text; QrCodeFigure only lays them out from top to bottom. QrCodeSpoken
 * draws on the same content, so what is heard agrees with what is shown.
 */
#include "session/qr_figure.h"

#include "model/translatable.h"
#include "session/session.h"

#include <algorithm>

// The lines joined together give the link again, character for character. An empty link gives one
// empty line.
std::vector<std::string> LinkLines(const std::string& link) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (link.size() - start > QrLineCharacters) {
        // The cut must lie beyond start: a line that begins with its own separator would otherwise
        // be cut at length 0 and the loop would never end. With 130 characters and separators at
        // 25 and 50, the lines start at 0, 50 and 110, the last one by a hard cut after 60
        // characters.
        const std::size_t cut = link.find_last_of("?&", start + QrLineCharacters - 1);
        // Break before the separator, so that the next line starts with its item.
        const std::size_t end = cut != std::string::npos && cut > start ? cut : start + QrLineCharacters;
        lines.push_back(link.substr(start, end - start));
        start = end;
    }
    lines.push_back(link.substr(start));
    return lines;
}

QrCodeContent QrCodeContentOf(const Session& session) {
    QrCodeContent content;
    const TextTranslator& translate = session.translate;
    // Returns before a link is asked for, so code and link stay empty and the figure consists of
    // the hint alone.
    if (session.pageAddress().empty()) {
        content.lines = {
            Translated(translate, "QrCode",
                       QT_TRANSLATE_NOOP("QrCode", "Kein QR-Code: Die Adresse der Seite fehlt.")),
            Translated(translate, "QrCode",
                       QT_TRANSLATE_NOOP("QrCode", "Beim Start mit --page-address URL angeben")),
            Translated(
                translate, "QrCode",
                QT_TRANSLATE_NOOP("QrCode", "oder in der Umgebungsvariablen GITTERBEUGUNG_PAGE_ADDRESS.")),
        };
        for (const std::string& line : content.lines)
            content.spoken += (content.spoken.empty() ? "" : " ") + line;
        return content;
    }
    content.link = session.settingLink();
    // A link too long for a QR code leaves the code at size 0; the link's lines are still filled
    // in and shown.
    content.code = QrCodeOf(content.link);
    content.lines = LinkLines(content.link);
    content.spoken = WithValue(
        Translated(translate, "QrCode", QT_TRANSLATE_NOOP("QrCode", "QR-Code des Links %1")), content.link);
    return content;
}

Figure QrCodeFigure(const Session& session) {
    const QrCodeContent content = QrCodeContentOf(session);
    Figure f;
    f.kind = FigureKind::QrCode;
    f.title = Translated(session.translate, "QrCode", QT_TRANSLATE_NOOP("QrCode", "QR-Code"));
    // Size 0 has to be caught here, since QrModulePixels(0) would give 60 px and with it an empty
    // square of 480 px above the text. A code of 33 modules gets 480 / 41 = 11 px a module and a
    // side of 451 px with its quiet zone.
    const int module = content.code.size > 0 ? QrModulePixels(content.code.size) : 0;
    const int side = content.code.size > 0 ? (content.code.size + 2 * QrQuietModules) * module : 0;
    const int lineStep = SansLineHeight(QrTextPixels);
    // A large code widens the figure: 177 modules at the minimum of 8 px need 1480 px.
    f.width = std::max(side, QrFigureWidth);
    f.height = side + QrTextMargin + static_cast<int>(content.lines.size()) * lineStep + QrTextMargin;
    // The quiet zone must be white whatever the panel's own ground: the ground is drawn too.
    Drawing ground;
    ground.kind = DrawingKind::FilledRectangle;
    ground.area = DrawingArea::Figure;
    ground.colour = {255, 255, 255};
    ground.w = f.width;
    ground.h = f.height;
    f.drawings.push_back(ground);
    const int quiet = QrQuietModules * module;
    // In a figure 520 px wide, a side of 451 px starts at 34, and its first module at 34 + 44 =
    // 78. The runs come without the figure's area, so it is set on each.
    for (Drawing& run : QrDrawings(content.code, (f.width - side) / 2 + quiet, quiet, module)) {
        run.area = DrawingArea::Figure;
        f.drawings.push_back(std::move(run));
    }
    int y = side + QrTextMargin;
    for (const std::string& line : content.lines) {
        Drawing text;
        text.kind = DrawingKind::Text;
        text.area = DrawingArea::Figure;
        text.anchor = TextAnchor::TopLeft;
        text.x = QrTextMargin;
        text.y = y;
        text.text = line;
        text.fontPixels = QrTextPixels;
        f.drawings.push_back(std::move(text));
        y += lineStep;
    }
    f.spoken = content.spoken;
    return f;
}

std::string QrCodeSpoken(const Session& session) {
    return QrCodeContentOf(session).spoken;
}
