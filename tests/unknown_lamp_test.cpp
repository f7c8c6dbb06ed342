// The unknown lamp without any window: which lamp a seed chooses, how an address or a command
// line asks for it, and that its name is in no text until it is revealed.
#include "session/light_sources.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/unknown_lamp.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The first outputs of the splitmix64 generator started at 0, as its authors publish them: the
// mix of the states 0x9E3779B97F4A7C15 · n.
TEST(UnknownLamp, SeedsAreMixedBySplitMix64) {
    EXPECT_EQ(SplitMix64(0), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(SplitMix64(0x9E3779B97F4A7C15u), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(SplitMix64(2 * 0x9E3779B97F4A7C15u), 0x06C45D188009454Fu);
    // The lamp is the mix modulo 6, plus 1: 0xE220A8397B1DCDAF % 6 = 1, so seed 0 is lamp 2.
    const struct {
        std::uint64_t seed;
        int lamp;
    } chosen[] = {{0, 2}, {7, 4}, {8, 5}, {123456, 6}, {~std::uint64_t{0}, 3}};
    for (const auto& c : chosen)
        EXPECT_EQ(LampOfSeed(c.seed), c.lamp) << c.seed;
    std::set<int> lamps;
    for (std::uint64_t seed = 0; seed < 60; ++seed)
        lamps.insert(LampOfSeed(seed));
    EXPECT_EQ(lamps, (std::set<int>{1, 2, 3, 4, 5, 6})) << "every lamp can come up";
}

TEST(UnknownLamp, AddressesAskForItWithAnOptionalSeed) {
    const AddressSetting seeded = SettingFromQuery("?slits=5&source=unknown&seed=7");
    EXPECT_TRUE(seeded.refused.empty());
    EXPECT_TRUE(seeded.setting.unknownLamp);
    EXPECT_FALSE(seeded.setting.source);
    EXPECT_EQ(seeded.setting.seed, 7u);
    EXPECT_TRUE(SettingFromQuery("source=unknown").setting.unknownLamp);
    EXPECT_FALSE(SettingFromQuery("source=unknown").setting.seed);
    const struct {
        const char* query;
        std::vector<std::string> refused;
    } refusals[] = {
        {"source=mercury&seed=7", {"seed=7"}},   // a seed chooses the unknown lamp only
        {"seed=7&seed=8", {"seed=7", "seed=8"}}, // each seed given, not just the last
        {"source=unknown&seed=-1", {"seed=-1"}},
        {"source=unknown&seed=7x", {"seed=7x"}},
        {"source=unknown&seed=18446744073709551616", {"seed=18446744073709551616"}}, // 2⁶⁴
    };
    for (const auto& r : refusals) {
        const AddressSetting p = SettingFromQuery(r.query);
        EXPECT_EQ(p.refused, r.refused) << r.query;
        EXPECT_FALSE(p.setting.seed) << r.query;
    }
    EXPECT_EQ(SettingFromQuery("source=unknown&seed=18446744073709551615").setting.seed,
              18446744073709551615u);
    // The link of the setting names the seed, never the lamp, and keeps all 64 bits of it: a seed
    // the program draws for itself is as wide as the largest.
    for (const std::uint64_t seed : {std::uint64_t{7}, ~std::uint64_t{0}, FreshSeed()}) {
        Session s{WhitePicture()};
        s.FormActivate();
        s.unknownLampChosen(seed);
        const std::string link = QueryOfSetting(s.setting());
        SCOPED_TRACE(link);
        EXPECT_EQ(link.find(RoleOf(LampSource(LampOfSeed(seed))).option), std::string::npos);
        const AddressSetting back = SettingFromQuery(link);
        EXPECT_TRUE(back.refused.empty());
        EXPECT_TRUE(back.setting.unknownLamp);
        EXPECT_EQ(back.setting.seed, seed);
    }
}

// Every text a front end shows or speaks, apart from the info page, which lists all lamps.
std::vector<std::string> ShownTexts(const Session& s) {
    std::vector<std::string> texts;
    for (const ReadoutField& f : ReadoutFields(s.readouts())) {
        texts.push_back(f.text);
        if (f.accessibleName)
            texts.push_back(*f.accessibleName);
    }
    const AccessibleDescriptions d = s.accessibleDescriptions();
    texts.insert(texts.end(), {d.plot, d.strip});
    texts.insert(texts.end(), d.scrollBars.begin(), d.scrollBars.end());
    return texts;
}

bool NamesALamp(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        for (int lamp = 1; lamp <= LampCount; ++lamp)
            if (t.find(LampName(lamp)) != std::string::npos)
                return true;
    return false;
}

TEST(UnknownLamp, SeedSevenIsTheSameLampWhicheverWayAskedAndStaysNameless) {
    const int lamp = LampOfSeed(7);
    for (const bool fromAddress : {false, true}) {
        SCOPED_TRACE(fromAddress ? "address" : "menu");
        Session s{WhitePicture()};
        s.FormActivate();
        if (fromAddress)
            s.applySetting(SettingFromQuery("source=unknown&seed=7").setting);
        else
            s.unknownLampChosen(7);
        EXPECT_EQ(s.controls().source, LampSource(lamp));
        ASSERT_TRUE(s.lab().unknownLamp.nameHidden());
        EXPECT_EQ(s.readouts().Label11, ": ?");
        EXPECT_FALSE(NamesALamp(ShownTexts(s)));
        // Its own curves: the picture is the known lamp's.
        Session known{WhitePicture()};
        known.FormActivate();
        known.sourceSelected(LampSource(lamp));
        EXPECT_TRUE(known.picture() == s.picture());
        EXPECT_TRUE(NamesALamp(ShownTexts(known)));
        // Measuring and moving the bars tell nothing either.
        s.commandChosen(Command::Measuring);
        s.measureAt(600);
        s.positionChanged(Parameter::SlitCount, 10);
        s.scrollEnded(Parameter::SlitCount);
        s.decimalSeparatorChanged(".");
        EXPECT_FALSE(NamesALamp(ShownTexts(s)));
        EXPECT_FALSE(s.lab().unknownLamp.revelation());
        s.commandChosen(Command::Reveal);
        EXPECT_EQ(s.readouts().Label21, LampName(lamp));
        ASSERT_TRUE(s.lab().unknownLamp.revelation());
        EXPECT_NE(s.lab().unknownLamp.revelation()->announcement.find(LampName(lamp)), std::string::npos);
        LineTable lines;
        InitLineTable(lines);
        EXPECT_EQ(s.lab().unknownLamp.revelation()->lines.size(),
                  static_cast<std::size_t>(lines.lineCount(lamp)));
        EXPECT_EQ(s.lab().unknownLamp.revelation()->measuredBesideLines.size(),
                  s.lab().measuring.rows().size());
    }
}

// The seed may pick the very lamp already shown: nothing is computed anew, yet its name must go.
TEST(UnknownLamp, ChosenWhileItsOwnLampIsShownHidesTheName) {
    Session s{WhitePicture()};
    s.FormActivate();
    s.sourceSelected(LampSource(LampOfSeed(7)));
    ASSERT_TRUE(NamesALamp(ShownTexts(s)));
    s.unknownLampChosen(7);
    EXPECT_EQ(s.readouts().Label11, ": ?");
    EXPECT_FALSE(NamesALamp(ShownTexts(s)));
}

TEST(UnknownLamp, ChoosingASourceByItsButtonEndsIt) {
    Session s{WhitePicture()};
    s.FormActivate();
    s.unknownLampChosen(7);
    const LightSource hidden = s.controls().source;
    s.sourceSelected(hidden); // the student clicks the very lamp's button
    EXPECT_FALSE(s.lab().unknownLamp.lamp());
    EXPECT_TRUE(NamesALamp(ShownTexts(s)));
    s.unknownLampChosen(8);
    s.sourceSelected(LightSource::White);
    EXPECT_FALSE(s.lab().unknownLamp.nameHidden());
    EXPECT_EQ(s.readouts().Label11, ": weiß");
}

} // namespace
