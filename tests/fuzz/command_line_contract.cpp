#include "tests/fuzz/command_line_contract.h"

#include "tests/fuzz/preset_contract.h"
#include "ui/command_line.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Standard output and standard error of the C library, caught while the arguments are read:
// glibc's stdout and stderr are variables, so they are pointed at memory streams and back. The
// sanitizers and libFuzzer write to the file descriptors and still reach the terminal.
class CaughtOutput {
  public:
    CaughtOutput() : out_(stdout), err_(stderr) {
        std::fflush(stdout);
        std::fflush(stderr);
        stdout = open_memstream(&outText_, &outSize_);
        stderr = open_memstream(&errText_, &errSize_);
    }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;
    ~CaughtOutput() { release(); }
    // What was written to each, in order: standard output, standard error.
    std::pair<std::string, std::string> texts() {
        release();
        return {out, err};
    }

  private:
    void release() {
        if (!out_)
            return;
        std::fclose(stdout);
        std::fclose(stderr);
        stdout = std::exchange(out_, nullptr);
        stderr = err_;
        out.assign(outText_, outSize_);
        err.assign(errText_, errSize_);
        std::free(outText_);
        std::free(errText_);
    }
    FILE* out_;
    FILE* err_;
    char* outText_ = nullptr;
    char* errText_ = nullptr;
    std::size_t outSize_ = 0, errSize_ = 0;
    std::string out, err;
};

// Qt's warnings while the arguments are read, e.g. an option asked for that was never added.
std::string qtMessages;
void NoteMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    qtMessages += message.toStdString() + "\n";
}

// Bytes as a message shows them: printable as they are, control characters as \xHH; past 200
// bytes only how many more there are.
std::string Visible(const std::string& text) {
    constexpr std::size_t Limit = 200;
    std::string out;
    for (const char c : text.substr(0, Limit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F && c != '\\') {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    if (text.size() > Limit)
        out += "… (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string OneLineViolation(const std::string& err) {
    const std::string name = QCoreApplication::applicationName().toStdString() + ": ";
    if (err.size() <= name.size() + 1 || err.compare(0, name.size(), name) != 0 || err.back() != '\n' ||
        err.find('\n') != err.size() - 1)
        return "a refusal not told in one line beginning \"" + name + "\": \"" + Visible(err) + "\"";
    return {};
}

} // namespace

std::vector<std::string> ArgumentsOfInput(std::string_view input) {
    std::vector<std::string> arguments;
    if (input.empty())
        return arguments;
    std::size_t start = 0;
    for (std::size_t end; (end = input.find('\0', start)) != std::string_view::npos; start = end + 1)
        arguments.emplace_back(input.substr(start, end - start));
    arguments.emplace_back(input.substr(start));
    return arguments;
}

CommandLineCheck CheckCommandLine(const std::vector<std::string>& arguments, bool oncePerPreset) {
    // argv as the program gets it: the name, then the arguments as C strings.
    std::vector<std::string> words{"gitterbeugung"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    QStringList list;
    for (std::string& word : words) {
        argv.push_back(word.data());
        list << QString::fromLocal8Bit(word.c_str());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(NoteMessage);
    bool languageKnown = false;
    CommandLine line;
    std::string out, err;
    {
        CaughtOutput caught;
        // main's order: the language first, so that the rest is told in it.
        languageKnown = SetUpLanguage(argc, argv.data(), QLocale::system());
        if (languageKnown)
            line = ReadCommandLine(list);
        std::tie(out, err) = caught.texts();
    }
    qInstallMessageHandler(previous);
    // The translators SetUpLanguage installed go with their objects.
    for (QTranslator* translator :
         QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        delete translator;

    std::string called;
    for (const std::string& a : arguments)
        called += " \"" + Visible(a) + "\"";
    const std::string of = " for arguments" + called;
    const bool refused = !languageKnown || (!line.start && line.exitStatus == 2);
    const auto wrong = [&](const std::string& what) { return CommandLineCheck{what + of, refused}; };
    if (!qtMessages.empty())
        return wrong("Qt warned: " + Visible(qtMessages));
    if (refused) {
        if (!out.empty())
            return wrong("a refusal printed on standard output: \"" + Visible(out) + "\"");
        if (const std::string notOneLine = OneLineViolation(err); !notOneLine.empty())
            return wrong(notOneLine);
        return {{}, true};
    }
    if (line.exitStatus != 0)
        return wrong("status " + std::to_string(line.exitStatus));
    if (!err.empty())
        return wrong("standard error \"" + Visible(err) + "\" without a refusal");
    if (!line.start)
        return out.empty() ? wrong("neither a start, nor help or the version, nor a refusal")
                           : CommandLineCheck{};
    if (!out.empty())
        return wrong("a start that printed \"" + Visible(out) + "\"");
    if (const std::string invalid = PresetViolation(line.start->setting); !invalid.empty())
        return wrong(invalid);
    const std::string applied =
        oncePerPreset ? SessionViolationOnce(line.start->setting) : SessionViolation(line.start->setting);
    return applied.empty() ? CommandLineCheck{} : wrong(applied);
}
