#include "session/qr_figure.h"

#include "model/translatable.h"
#include "session/session.h"

std::vector<std::string> LinkLines(const std::string& link) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (link.size() - start > QrLineCharacters) {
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
    content.code = QrCodeOf(content.link);
    content.lines = LinkLines(content.link);
    content.spoken = WithValue(
        Translated(translate, "QrCode", QT_TRANSLATE_NOOP("QrCode", "QR-Code des Links %1")), content.link);
    return content;
}

std::string QrCodeSpoken(const Session& session) {
    return QrCodeContentOf(session).spoken;
}
