// The link's QR code: the session's drawings of it, painted as a view paints them, decode with an
// independent decoder (zbarimg) to exactly the link "Link kopieren" copies; the page address the
// desktop is given is checked; and the unknown lamp goes into the code by its seed alone.
#include "session/commands.h"
#include "session/light_sources.h"
#include "session/qr_figure.h"
#include "session/session.h"
#include "session/setting_link.h"
#include "session/unknown_lamp.h"
#include "tests/plot_fixture.h"
#include "tests/zbar_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The figure's rectangles painted as a view paints them (its texts left out), and read back by
// zbarimg.
std::string Decoded(const Figure& figure) {
    // The ground starts at mid grey, a shade that no rectangle paints, since the loop below writes
    // 0 or 255 only. The rectangles are painted in list order, later ones over earlier ones, so
    // the white ground has to come before the dark modules.
    std::vector<unsigned char> grey(static_cast<std::size_t>(figure.width) * figure.height, 128);
    for (const Drawing& d : figure.drawings) {
        if (d.kind == DrawingKind::Text)
            continue;
        // These are EXPECT checks because an ASSERT returns without a value, which does not
        // compile in a function that returns a string.
        EXPECT_EQ(d.kind, DrawingKind::FilledRectangle);
        EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.w <= figure.width && d.y + d.h <= figure.height);
        // Exact black counts as dark; every other colour becomes white.
        const unsigned char shade = d.colour == Rgb8{0, 0, 0} ? 0 : 255;
        for (int y = d.y; y < d.y + d.h; ++y)
            for (int x = d.x; x < d.x + d.w; ++x)
                grey[static_cast<std::size_t>(y) * figure.width + x] = shade;
    }
    // The name is the same for every call within one test run, so each call writes, decodes and
    // removes its picture before the next one begins.
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("qr_code_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".pgm"))
            .string();
    WritePgm(path, figure.width, figure.height, grey);
    // The text must be read before the file is removed on the next line.
    std::string text = ZbarDecoded(path);
    std::filesystem::remove(path);
    return text;
}

// Each call builds a new, activated session, so no case inherits the source, the page address or
// the open figure of the one before.
std::unique_ptr<Session> Started() {
    auto session = std::make_unique<Session>(WhitePicture());
    session->FormActivate();
    return session;
}

// Takes each setting through the whole path: choose the source, give the page address, open the
// code, then compare three views of the same link: the one the session copies, the one the content
// holds and the one read back from the painted picture. The geometry is checked on the drawings
// themselves, because a decoder may also read a code that is too small or too tightly framed for a
// classroom.
TEST(QrCode, DecodesToTheCopiedLink) {
    const struct {
        const char* address;
        bool english;
        LightSource source;
        bool orders;
        const char* why;
    } cases[] = {
        {"https://schule.example/gitter/", false, LightSource::Monochromatic, false, "start setting"},
        {"http://192.168.1.20:8080/index.html", true, LightSource::White, true, "English page, a port"},
        {"https://lernplattform.example.de/physik/klasse-11/beugung/gitterbeugung/index.html", false,
         LightSource::Monochromatic, true, "a long address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto session = Started();
        session->sourceSelected(c.source);
        if (c.orders)
            session->commandChosen(Command::Orders);
        // The address goes in before the code is opened: with no address the content has a code of
        // size 0, which the test further down relies on.
        session->pageAddressChanged(c.address, c.english);
        session->commandChosen(Command::QrCode);
        const std::vector<Figure> open = session->figures();
        // ASSERT, because front() on an empty list would be undefined.
        ASSERT_EQ(open.size(), 1u);
        const Figure& figure = open.front();
        EXPECT_EQ(figure.kind, FigureKind::QrCode);
        EXPECT_EQ(figure.title, "QR-Code");
        const QrCodeContent content = QrCodeContentOf(*session);
        EXPECT_EQ(content.link, session->settingLink());
        // Size 0 stands for "no code". The test stops here in that case, as the module size and
        // all the geometry below are derived from this number.
        ASSERT_GT(content.code.size, 0);
        EXPECT_EQ(Decoded(figure), session->settingLink());
        EXPECT_NE(figure.spoken.find(content.link), std::string::npos) << figure.spoken;
        // Large enough for the back of the room: modules of at least 8 px, and white around the
        // dark ones for the quiet zone of 4 modules (the ground is the first drawing).
        const int module = QrModulePixels(content.code.size);
        EXPECT_GE(module, QrMinimumModulePixels);
        // The box around the dark rectangles starts inside out, its left and top at the far edges
        // and its right and bottom at 0, so that the first dark rectangle sets all four sides.
        int left = figure.width, top = figure.height, right = 0, bottom = 0;
        for (const Drawing& d : figure.drawings)
            if (d.kind == DrawingKind::FilledRectangle && d.colour == Rgb8{0, 0, 0}) {
                // A dark rectangle is one module high and a whole number of modules wide, so
                // neighbouring dark modules of a row may share one: with modules of 8 px, a width
                // of 24 is a run of three.
                EXPECT_EQ(d.h, module);
                EXPECT_EQ(d.w % module, 0);
                left = std::min(left, d.x), top = std::min(top, d.y);
                right = std::max(right, d.x + d.w), bottom = std::max(bottom, d.y + d.h);
            }
        // The finder patterns in three corners of a QR code reach its left, top and right edges,
        // so the dark box is exactly as wide as the code: 29 modules of 8 px would give 232.
        EXPECT_EQ(right - left, content.code.size * module);
        // The left, top and right margins are measured to the figure's edge. Below the code the
        // texts come first, so the loop after this one measures the margin down to them.
        EXPECT_GE(std::min({left, top, figure.width - right}), QrQuietModules * module);
        for (const Drawing& d : figure.drawings)
            if (d.kind == DrawingKind::Text)
                EXPECT_GE(d.y, bottom + QrQuietModules * module) << d.text;
        // The lines under the code give the link whole.
        std::string joined;
        // The lines are joined with nothing between them, so a break that dropped, added or
        // repeated a character would show in the comparison.
        for (const std::string& line : content.lines) {
            EXPECT_LE(line.size(), QrLineCharacters);
            joined += line;
        }
        EXPECT_EQ(joined, content.link);
    }
}

// The link, and so the code, names the unknown lamp by its seed only.
TEST(QrCode, HoldsTheUnknownLampBySeedAlone) {
    // The decoded text is compared, not just the link, so the check covers what a phone would read
    // off the screen.
    auto session = Started();
    session->unknownLampChosen(4711);
    session->pageAddressChanged("https://schule.example/gitter/", false);
    session->commandChosen(Command::QrCode);
    const std::string decoded = Decoded(session->figures().at(0));
    EXPECT_EQ(decoded, session->settingLink());
    EXPECT_NE(decoded.find("source=unknown&seed=4711"), std::string::npos) << decoded;
    // The leading "=" limits the search to parameter values; the option's name elsewhere in the
    // address would not count.
    for (const SourceRole& source : LightSources())
        EXPECT_EQ(decoded.find(std::string("=") + source.option), std::string::npos) << source.option;
}

// The same command opens the figure and closes it again. Without an address it still opens one,
// but with instructions in place of the modules, and the spoken answer, the content and the figure
// must all carry the same words.
TEST(QrCode, WithoutAnAddressTellsHowToGiveOne) {
    auto session = Started();
    const std::string spoken = session->commandChosen(Command::QrCode).spoken;
    const QrCodeContent content = QrCodeContentOf(*session);
    EXPECT_EQ(content.code.size, 0);
    EXPECT_EQ(spoken, content.spoken);
    const Figure figure = session->figures().at(0);
    EXPECT_EQ(figure.spoken, spoken);
    std::string shown;
    for (const Drawing& d : figure.drawings) {
        // The inner parentheses are needed: the preprocessor does not see braces as grouping and
        // would split the macro's argument at the commas of the colour.
        EXPECT_FALSE(d.kind == DrawingKind::FilledRectangle && d.colour == (Rgb8{0, 0, 0}))
            << "a module drawn";
        // Each text is followed by one space, so lines broken between words join up to the spoken
        // sentence again, with one space left over at the end.
        if (d.kind == DrawingKind::Text)
            shown += d.text + " ";
    }
    EXPECT_EQ(shown, spoken + " ");
    EXPECT_NE(spoken.find("--page-address"), std::string::npos) << spoken;
    EXPECT_NE(spoken.find("GITTERBEUGUNG_PAGE_ADDRESS"), std::string::npos) << spoken;
    // Without an address the window copies the query alone, as it always has.
    EXPECT_EQ(session->settingLink(), "?" + QueryOfSetting(session->setting()));
    // The second call switches the code off, so this must stay after all checks of the open
    // figure.
    EXPECT_EQ(session->commandChosen(Command::QrCode).spoken, "QR-Code zeigen: aus");
    EXPECT_FALSE(session->qrCodeShown());
    EXPECT_TRUE(session->figures().empty());
}

// An accepted address comes back with its scheme in lower case and without query or fragment, so
// that the setting's own query can be appended. Anything else gives nullopt, including a missing
// host and blanks, tabs or letters outside ASCII.
TEST(PageAddress, OnlyWebAddressesWithAHost) {
    const struct {
        const char* given;
        std::optional<std::string> taken;
    } cases[] = {
        {"https://schule.example/gitter/", "https://schule.example/gitter/"},
        {"HTTP://schule.example", "http://schule.example"},
        {"https://schule.example/gitter/?source=white#oben", "https://schule.example/gitter/"},
        {"ftp://schule.example/gitter/", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"file:///home/lehrer/gitter/index.html", std::nullopt},
        {"https://schule.example/mein gitter/", std::nullopt},
        {"https://schule.example/\tgitter", std::nullopt},
        {"https://schüle.example/", std::nullopt},
        {"https://", std::nullopt},
        {"https:///gitter/", std::nullopt},
        {"schule.example/gitter", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageAddressFromText(c.given), c.taken) << c.given;
}

// Lower-case letters need the byte mode, as the alphanumeric mode has capitals only. 3000 bytes
// are more than any QR code holds in that mode (2953), which must give size 0 and no failure; 2331
// must still fit.
TEST(QrCode, TooLongATextGivesNoCode) {
    EXPECT_EQ(QrCodeOf(std::string(3000, 'a')).size, 0);
    EXPECT_GT(QrCodeOf(std::string(2331, 'a')).size, 0);
}

} // namespace
