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

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The code's drawings painted black on white with the quiet zone, as a figure shows them, and
// read back by zbarimg.
std::string Decoded(const QrModules& code) {
    const int module = QrModulePixels(code.size);
    const int quiet = QrQuietModules * module;
    const int side = code.size * module + 2 * quiet;
    std::vector<unsigned char> grey(static_cast<std::size_t>(side) * side, 255);
    for (const Drawing& d : QrDrawings(code, quiet, quiet, module)) {
        EXPECT_EQ(d.kind, DrawingKind::FilledRectangle);
        for (int y = d.y; y < d.y + d.h; ++y)
            for (int x = d.x; x < d.x + d.w; ++x)
                grey[static_cast<std::size_t>(y) * side + x] = 0;
    }
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("qr_code_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".pgm"))
            .string();
    WritePgm(path, side, side, grey);
    std::string text = ZbarDecoded(path);
    std::filesystem::remove(path);
    return text;
}

std::unique_ptr<Session> Started() {
    auto session = std::make_unique<Session>(WhitePicture());
    session->FormActivate();
    return session;
}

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
        session->pageAddressChanged(c.address, c.english);
        session->commandChosen(Command::QrCode);
        ASSERT_TRUE(session->qrCodeShown());
        const QrCodeContent content = QrCodeContentOf(*session);
        EXPECT_EQ(content.link, session->settingLink());
        ASSERT_GT(content.code.size, 0);
        EXPECT_GE(QrModulePixels(content.code.size), QrMinimumModulePixels);
        EXPECT_EQ(Decoded(content.code), session->settingLink());
        EXPECT_NE(content.spoken.find(content.link), std::string::npos) << content.spoken;
        // The lines under the code give the link whole.
        std::string joined;
        for (const std::string& line : content.lines) {
            EXPECT_LE(line.size(), QrLineCharacters);
            joined += line;
        }
        EXPECT_EQ(joined, content.link);
    }
}

// The link, and so the code, names the unknown lamp by its seed only.
TEST(QrCode, HoldsTheUnknownLampBySeedAlone) {
    auto session = Started();
    session->unknownLampChosen(4711);
    session->pageAddressChanged("https://schule.example/gitter/", false);
    const std::string decoded = Decoded(QrCodeContentOf(*session).code);
    EXPECT_EQ(decoded, session->settingLink());
    EXPECT_NE(decoded.find("source=unknown&seed=4711"), std::string::npos) << decoded;
    for (const SourceRole& source : LightSources())
        EXPECT_EQ(decoded.find(std::string("=") + source.option), std::string::npos) << source.option;
}

TEST(QrCode, WithoutAnAddressTellsHowToGiveOne) {
    auto session = Started();
    const std::string spoken = session->commandChosen(Command::QrCode).spoken;
    const QrCodeContent content = QrCodeContentOf(*session);
    EXPECT_EQ(content.code.size, 0);
    EXPECT_EQ(spoken, content.spoken);
    EXPECT_NE(spoken.find("--page-address"), std::string::npos) << spoken;
    EXPECT_NE(spoken.find("GITTERBEUGUNG_PAGE_ADDRESS"), std::string::npos) << spoken;
    // Without an address the window copies the query alone, as it always has.
    EXPECT_EQ(session->settingLink(), "?" + QueryOfSetting(session->setting()));
    EXPECT_EQ(session->commandChosen(Command::QrCode).spoken, "QR-Code zeigen: aus");
    EXPECT_FALSE(session->qrCodeShown());
}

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

TEST(QrCode, TooLongATextGivesNoCode) {
    EXPECT_EQ(QrCodeOf(std::string(3000, 'a')).size, 0);
    EXPECT_GT(QrCodeOf(std::string(2331, 'a')).size, 0);
}

} // namespace
