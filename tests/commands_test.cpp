// The commands' table: every row a text the translators have, keys that cannot clash, and the
// session's part of each switch as the state both views show of it.
#include "session/commands.h"
#include "session/session.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The English of context "Commands" as the committed translation holds it, by German source.
std::map<std::string, std::string> EnglishCommands() {
    std::ifstream file(GITTER_TS_FILE);
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const std::size_t from = all.find("<name>Commands</name>");
    std::map<std::string, std::string> english;
    if (from == std::string::npos)
        return english;
    const std::string context = all.substr(from, all.find("</context>", from) - from);
    const std::regex message(R"(<source>([^<]*)</source>\s*<translation>([^<]*)</translation>)");
    for (auto m = std::sregex_iterator(context.begin(), context.end(), message); m != std::sregex_iterator();
         ++m)
        english[(*m)[1]] = (*m)[2];
    return english;
}

std::unique_ptr<Session> Started(LightSource source = LightSource::Monochromatic) {
    auto session = std::make_unique<Session>(WhitePicture());
    session->FormActivate();
    session->sourceSelected(source);
    return session;
}

TEST(Commands, EveryRowHasItsOwnTextWithEnglishAndItsOwnKey) {
    const std::map<std::string, std::string> english = EnglishCommands();
    std::set<std::string> texts, keys;
    for (const CommandRow& row : Commands()) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(&CommandRowOf(row.command), &row) << "one row per command";
        EXPECT_TRUE(texts.insert(row.text).second) << "two rows of one text";
        const auto found = english.find(row.text);
        ASSERT_NE(found, english.end()) << "no English";
        EXPECT_FALSE(found->second.empty());
        if (*row.key.name) {
            std::string key = row.key.name;
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(keys.insert((row.key.ctrl ? "ctrl+" : "") + key).second) << "key taken twice";
        }
        // A row the menu leaves out is reached by its key.
        EXPECT_TRUE(row.inMenu || *row.key.name);
        // A row does something: in the session, in the view, or both.
        EXPECT_TRUE(row.act || row.task != ViewTask::None);
    }
}

// Each switch as the session reports it: off at the start, on after its command, off again
// after the second; and what the view is told to do.
TEST(Commands, ChoosingASwitchChangesTheStateItReports) {
    int switches = 0;
    for (const CommandRow& row : Commands()) {
        if (!row.checked)
            continue;
        ++switches;
        SCOPED_TRACE(row.text);
        auto session = Started();
        ASSERT_TRUE(session->commandState(row.command).offered);
        EXPECT_FALSE(session->commandState(row.command).checked);
        EXPECT_EQ(session->commandChosen(row.command).task, row.task);
        EXPECT_TRUE(session->commandState(row.command).checked);
        session->commandChosen(row.command);
        EXPECT_FALSE(session->commandState(row.command).checked);
    }
    EXPECT_GE(switches, 6);
}

TEST(Commands, TheViewsTasksAreHandedBackAndChangeNothing) {
    const struct {
        Command command;
        ViewTask task;
    } cases[] = {{Command::SavePicture, ViewTask::SavePicture},
                 {Command::SaveData, ViewTask::SaveData},
                 {Command::CopyLink, ViewTask::CopyLink},
                 {Command::CopyPicture, ViewTask::CopyPicture},
                 {Command::Keys, ViewTask::ShowKeys}};
    for (const auto& c : cases) {
        auto session = Started();
        const PlotPicture before = session->picture();
        EXPECT_EQ(session->commandChosen(c.command).task, c.task);
        EXPECT_TRUE(session->picture() == before);
    }
}

// "Auflösen" only while a lamp's name is hidden, λ₂ and its steps only for monochromatic light;
// a command not offered does nothing, by menu or key alike.
TEST(Commands, OfferedOnlyWhereTheyApply) {
    auto white = Started(LightSource::White);
    for (Command c :
         {Command::SecondWavelength, Command::SecondWavelengthUp, Command::SecondWavelengthDown}) {
        EXPECT_FALSE(white->commandState(c).offered);
        EXPECT_EQ(white->commandChosen(c).spoken, "");
    }
    EXPECT_FALSE(white->lab().comparing.secondWavelengthNm());

    auto lamp = Started();
    EXPECT_FALSE(lamp->commandState(Command::Reveal).offered);
    EXPECT_EQ(lamp->commandChosen(Command::Reveal).task, ViewTask::None);
    EXPECT_EQ(lamp->commandChosen(Command::UnknownLamp).spoken, "Unbekannte Lampe gewählt");
    ASSERT_TRUE(lamp->lab().unknownLamp.nameHidden());
    EXPECT_TRUE(lamp->commandState(Command::Reveal).offered);
    const CommandOutcome revealed = lamp->commandChosen(Command::Reveal);
    EXPECT_EQ(revealed.task, ViewTask::ShowMeasurements);
    EXPECT_EQ(revealed.spoken, lamp->lab().unknownLamp.revelation()->announcement);
    EXPECT_FALSE(lamp->commandState(Command::Reveal).offered);
}

// λ₂ starts 2 nm above λ, or below where the bar ends; + and − move it by 1 nm.
TEST(Commands, TheSecondWavelengthStartsBesideLambdaAndSteps) {
    const struct { int lambda, expected; } cases[] = {{633, 635}, {740, 738}};
    for (const auto& c : cases) {
        auto session = Started();
        session->positionChanged(Parameter::Wavelength, c.lambda);
        EXPECT_FALSE(session->commandState(Command::SecondWavelengthUp).offered) << "nothing to move yet";
        EXPECT_EQ(session->commandChosen(Command::SecondWavelength).spoken, "zweite Wellenlänge: ein");
        EXPECT_EQ(session->lab().comparing.secondWavelengthNm(), c.expected);
        session->commandChosen(Command::SecondWavelengthDown);
        EXPECT_EQ(session->lab().comparing.secondWavelengthNm(), c.expected - 1);
        session->commandChosen(Command::SecondWavelengthUp);
        session->commandChosen(Command::SecondWavelengthUp);
        EXPECT_EQ(session->lab().comparing.secondWavelengthNm(), std::min(c.expected + 1, 740));
    }
}

TEST(Commands, KeysAreWrittenInTheUsersLanguage) {
    const TextTranslator english = [](const char*, const char* german) {
        return std::string(german) == "Strg+%1" ? std::string("Ctrl+%1") : std::string(german);
    };
    EXPECT_EQ(KeyText(CommandRowOf(Command::SavePicture).key), "Strg+S");
    EXPECT_EQ(KeyText(CommandRowOf(Command::SavePicture).key, english), "Ctrl+S");
    EXPECT_EQ(KeyText(CommandRowOf(Command::Keys).key), "F1");
    EXPECT_EQ(KeyText(CommandRowOf(Command::Projector).key), "");
}

} // namespace
