// The fuzzers' contracts (tests/fuzz/preset_contract.h, command_line_contract.h) over their seeds,
// the README's examples, and over every input that once broke them (the regressions folders), in
// the normal build: a fixed finding cannot come back unnoticed. Their dictionaries hold the names
// and values of the Parameters and LightSources() tables.

#include "session/light_sources.h"
#include "session/unknown_lamp.h"
#include "tests/fuzz/command_line_contract.h"
#include "tests/fuzz/preset_contract.h"
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path Folder = LINK_CORPUS_FOLDER;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder of the corpus, by name; none is a failure (a folder moved or renamed).
std::vector<fs::path> Files(const char* folder) {
    std::set<fs::path> files;
    if (fs::is_directory(Folder / folder))
        for (const fs::directory_entry& e : fs::directory_iterator(Folder / folder))
            files.insert(e.path());
    EXPECT_FALSE(files.empty()) << "no files in " << (Folder / folder).string();
    return {files.begin(), files.end()};
}

// Each folder is one test (a process each under CTest), its files named in the failures.
TEST(LinkCorpus, SeedsKeepTheContractAndAreUsedWhole) {
    for (const fs::path& file : Files("link_seeds")) {
        SCOPED_TRACE(file.string());
        const std::string query = Contents(file);
        EXPECT_EQ(AddressViolation(query), "");
        // The README's examples are valid: nothing refused.
        EXPECT_EQ(SettingFromQuery(query).refused, std::vector<std::string>{});
    }
}

TEST(LinkCorpus, RegressionsKeepTheContract) {
    for (const fs::path& file : Files("link_regressions")) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(AddressViolation(Contents(file)), "");
    }
}

TEST(CommandLineCorpus, SeedsKeepTheContractAndAreNoRefusal) {
    for (const fs::path& file : Files("command_line_seeds")) {
        SCOPED_TRACE(file.string());
        const CommandLineCheck check = CheckCommandLine(ArgumentsOfInput(Contents(file)));
        EXPECT_EQ(check.violation, "");
        EXPECT_FALSE(check.refused);
    }
}

TEST(CommandLineCorpus, RegressionsKeepTheContract) {
    for (const fs::path& file : Files("command_line_regressions")) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(CheckCommandLine(ArgumentsOfInput(Contents(file))).violation, "");
    }
}

// Far longer than the fuzzers' inputs: a parser that copied the rest of the query per item would
// take hours here (quadratic), and the contract holds for every kind of item repeated.
TEST(LinkContract, AMegabyteLongQuery) {
    std::string query = "?";
    while (query.size() < (1 << 20))
        query += "slits=5&colour=red&seed=1&single-slit&%00=x&&wavelength2=579&lang=en&source=mercury&";
    EXPECT_EQ(AddressViolation(query), "");
}

// The command line and the address take the same values for each option of a setting, and refuse
// the same: a value the one refuses the other refuses too, and one they take gives the same
// setting. A seed goes with the unknown lamp; a flag stands bare on the command line.
TEST(SettingOptions, CommandLineAndAddressAgree) {
    const char* values[] = {"",
                            "0",
                            "1",
                            "5",
                            "5,5",
                            "5.50",
                            "12.34",
                            "633",
                            "637.0",
                            "740",
                            "741",
                            "390",
                            "389",
                            "0.1",
                            "0,2",
                            "20",
                            "20.01",
                            "100",
                            "101",
                            "-1",
                            "1e2",
                            "white",
                            "mono",
                            "unknown",
                            "sun",
                            "18446744073709551615",
                            "18446744073709551616",
                            "ja",
                            "vielleicht",
                            "9",
                            "10",
                            "500",
                            "0100",
                            "100.5"};
    for (const SettingOption& option : SettingOptions()) {
        const bool flag = option.kind == OptionKind::Flag;
        const bool seed = option.kind == OptionKind::Seed;
        for (const char* value : values) {
            if (flag && *value != '\0')
                continue;
            SCOPED_TRACE(std::string(option.name) + " " + value);
            QStringList arguments{QStringLiteral("gitterbeugung")};
            std::string query;
            if (seed) {
                arguments << QStringLiteral("--source=unknown");
                query = "source=unknown&";
            }
            const QString name = QStringLiteral("--") + QString::fromUtf8(option.name);
            arguments << (flag ? name : name + QLatin1Char('=') + QString::fromUtf8(value));
            query += std::string(AddressName(option)) + (flag ? "" : "=" + std::string(value));
            const CommandLine line = ReadCommandLine(arguments);
            const AddressSetting address = SettingFromQuery(query);
            EXPECT_EQ(line.start.has_value(), address.refused.empty()) << query;
            if (line.start) {
                EXPECT_TRUE(line.start->setting == address.setting) << query;
            }
        }
    }
    // A seed without the unknown lamp: both refuse it.
    EXPECT_FALSE(ReadCommandLine({QStringLiteral("gitterbeugung"), QStringLiteral("--seed=7")}).start);
    EXPECT_EQ(SettingFromQuery("seed=7").refused, std::vector<std::string>{"seed=7"});
}

// The unknown grating asked for either way, with the rules between it, the unknown lamp and the
// seed: both ways accept and refuse alike, and give the same setting.
TEST(SettingOptions, TheUnknownGratingOnTheCommandLineAndInTheAddressAlike) {
    const struct {
        QStringList arguments;
        const char* query;
        bool used;
        std::vector<std::string> refused;
    } cases[] = {
        {{"--grating", "unknown", "--seed", "3"}, "grating=unknown&seed=3", true, {}},
        {{"--seed", "3", "--grating=unknown"}, "seed=3&grating=unknown", true, {}}, // in either order
        {{"--grating", "unknown"}, "grating=unknown", true, {}},                    // a seed of its own
        {{"--grating", "unknown", "--grating-constant", "5"}, "grating-constant=5&grating=unknown", true, {}},
        {{"--grating", "cd"}, "grating=cd", false, {"grating=cd"}}, // only "unknown" is a grating
        {{"--grating", "unknown", "--source", "unknown"},
         "grating=unknown&source=unknown",
         false,
         {"grating=unknown"}}, // one unknown at a time
        {{"--source", "unknown", "--grating", "unknown", "--seed", "7"},
         "source=unknown&grating=unknown&seed=7",
         false,
         {"grating=unknown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("gitterbeugung")} + c.arguments);
        const AddressSetting address = SettingFromQuery(c.query);
        EXPECT_EQ(address.refused, c.refused);
        EXPECT_EQ(line.start.has_value(), c.used);
        EXPECT_EQ(address.setting.unknownGrating, c.used);
        if (line.start) {
            EXPECT_TRUE(line.start->setting == address.setting);
        }
    }
    EXPECT_EQ(SettingFromQuery("grating=unknown&seed=3").setting.seed, 3u);
    EXPECT_FALSE(SettingFromQuery("source=unknown&grating=unknown&seed=7").setting.unknownGrating);
    EXPECT_EQ(SettingFromQuery("source=unknown&grating=unknown&seed=7").setting.seed, 7u)
        << "the lamp's seed";
}

// --- the dictionaries ---

// A dictionary as libFuzzer reads it: a line per entry, in quotes, with \\, \" and bytes outside
// printable ASCII as \xHH; an entry given before is left out.
class Dictionary {
  public:
    explicit Dictionary(const char* heading) : text_(heading) {}
    void add(const std::string& bytes) {
        if (!given_.insert(bytes).second)
            return;
        static constexpr char Hex[] = "0123456789ABCDEF";
        text_ += '"';
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\\' || c == '"') {
                text_ += '\\';
                text_ += c;
            } else if (byte < 0x20 || byte >= 0x7F) {
                text_ += "\\x";
                text_ += Hex[byte >> 4];
                text_ += Hex[byte & 0xF];
            } else {
                text_ += c;
            }
        }
        text_ += "\"\n";
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    std::set<std::string> given_;
};

// The values the tables give: each source's option name and the unknown lamp, each bar's ends
// and one step.
void AddTableValues(Dictionary& d) {
    for (const SourceRole& s : LightSources())
        d.add(s.option);
    d.add(UnknownLampOption);
    for (const ParameterRole& role : Parameters) {
        const ValueRange range = AllowedValues(role.parameter);
        for (const std::string& value : {range.minimum, range.maximum, range.step})
            d.add(value);
    }
    for (const SettingOption& option : SettingOptions())
        if (option.kind == OptionKind::Whole)
            for (const std::string& value : {AllowedValues(option).minimum, AllowedValues(option).maximum})
                d.add(value);
}

// The other words the address and the command line take (the parsers' own), and what makes the
// numbers hard: 2⁶⁴ − 1 and 2⁶⁴ as seeds, separators, a sign, leading zeros.
void AddOtherValues(Dictionary& d) {
    for (const char* value : {"1", "0", "true", "false", "yes", "no", "ja", "nein", "de", "en", ",", ".", "-",
                              "18446744073709551615", "18446744073709551616", "000000000000000000001"})
        d.add(value);
}

std::string LinkDictionary() {
    Dictionary d(
        "# Written by tests/link_corpus_test.cpp from the SettingOptions() and LightSources() tables;\n"
        "# a test compares it with them. Names, values, then the address's own syntax.\n");
    for (const SettingOption& option : SettingOptions())
        d.add(std::string(AddressName(option)) + (option.kind == OptionKind::Flag ? "" : "="));
    d.add("lang=");
    AddTableValues(d);
    AddOtherValues(d);
    for (const char* syntax :
         {"?", "&", "=", "+", "%", "%00", "%26", "%3D", "%3d", "%2B", "%25", "%2C", "%2E"})
        d.add(syntax);
    return d.text();
}

std::string CommandLineDictionary() {
    Dictionary d(
        "# Written by tests/link_corpus_test.cpp from the SettingOptions() and LightSources() tables;\n"
        "# a test compares it with them. Options (each with the NUL that ends an argument),\n"
        "# values, then the parser's own syntax.\n");
    for (const SettingOption& option : SettingOptions())
        d.add("--" + std::string(option.name) + '\0');
    for (const char* option :
         {"--lang", "--export", "--csv", "--help", "--help-all", "--version", "-h", "-?", "-v"})
        d.add(option + std::string(1, '\0'));
    AddTableValues(d);
    AddOtherValues(d);
    for (const char* syntax : {"--", "-", "=", "--lang=", "\n"})
        d.add(syntax);
    d.add(std::string(1, '\0'));
    return d.text();
}

TEST(FuzzDictionaries, HoldTheTablesNamesAndValues) {
    EXPECT_EQ(Contents(Folder / "link.dict"), LinkDictionary()) << "write this into tests/fuzz/link.dict";
    EXPECT_EQ(Contents(Folder / "command_line.dict"), CommandLineDictionary())
        << "write this into tests/fuzz/command_line.dict";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The command line's texts are translated through the application object.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gitterbeugung"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    return RUN_ALL_TESTS();
}
