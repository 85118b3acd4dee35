/*
 * Wraps a CLI11 parser with strict value checks and reports the result as a value instead of an
 * exception. The Add methods register callbacks that check the raw text and write to the caller's
 * optionals by reference, so these must outlive Parse, and options must be added before it. An
 * option that is not given leaves its optional untouched. Parse yields an Outcome, which Finish
 * prints and turns into an exit code, or nullopt to run on.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <system_error>

#ifndef NF_VERSION
#error "NF_VERSION is set by the build"
#endif

namespace nf {

namespace {

constexpr int kMaxScreenSide = 16384;

template <class T>
std::optional<T> FromChars(const std::string& text) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and reports a value too large for T as an error. It stops at the
    // first character it cannot use, so "12abc" leaves ptr at the "a", short of end, and is
    // refused.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

template <class T>
std::optional<T> ParseWholeNumber(const std::string& text) {
    return FromChars<T>(text);
}
// The template's body is in this file, so each T given to AddNumber needs an instantiation here or
// the program will not link.
template std::optional<int> ParseWholeNumber<int>(const std::string&);
template std::optional<uint64_t> ParseWholeNumber<uint64_t>(const std::string&);

std::optional<float> ParseDecimalNumber(const std::string& text) {
    return FromChars<float>(text);
}

CommandLine::CommandLine(std::string program, std::string description)
    : m_Program(std::move(program)), m_App(std::move(description), m_Program) {
    m_App.set_help_flag("-h,--help", "print this help and exit");
    m_App.set_version_flag("--version", m_Program + " " + Version(), "print the version and exit");
    m_App.get_formatter()->column_width(40);
    // An option given twice takes its last value, as scripts that append to a command line expect.
    m_App.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

const char* CommandLine::Version() {
    return NF_VERSION;
}

void CommandLine::AddContentOption(std::optional<std::filesystem::path>& dir) {
    m_App.add_option_function<std::string>(
            "--content",
            [&dir](const std::string& text) {
                if (text.empty()) throw CLI::ValidationError("--content", "needs a folder");
                dir = text;
            },
            "content folder (default: the game's content)")
        ->type_name("DIR");
}

void CommandLine::AddSizeOption(std::optional<int>& width, std::optional<int>& height) {
    m_App.add_option_function<std::string>(
            "--size",
            [&width, &height](const std::string& text) {
                // "1280x720" splits into "1280" and "720". Further x's stay in the second part, so
                // "1x2x3" fails on "2x3"; text without an x leaves both sides null.
                const auto x = text.find('x');
                const std::optional<int> w = x == std::string::npos ? std::nullopt : FromChars<int>(text.substr(0, x));
                const std::optional<int> h = x == std::string::npos ? std::nullopt : FromChars<int>(text.substr(x + 1));
                if (!w || !h || *w < 1 || *h < 1 || *w > kMaxScreenSide || *h > kMaxScreenSide)
                    throw CLI::ValidationError("--size", "'" + text + "' is not WxH with sides from 1 to " +
                                                             std::to_string(kMaxScreenSide));
                // Written after both sides have passed, so a bad height cannot leave a new width
                // behind.
                width = *w;
                height = *h;
            },
            "window or screen size in pixels")
        ->type_name("WxH");
}

CLI::Option* CommandLine::AddDecimal(const std::string& name, std::optional<float>& out, const std::string& description,
                                     float min, float max) {
    CLI::Option* option = m_App.add_option_function<std::string>(
        name,
        [&out, name, min, max](const std::string& text) {
            const std::optional<float> value = ParseDecimalNumber(text);
            // The negated range test also refuses NaN, which from_chars accepts as "nan":
            // comparisons with it are false, so "below min or above max" would let it through.
            if (!value || !(*value >= min && *value <= max))
                throw CLI::ValidationError(name, "'" + text + "' is not a number from " + std::to_string(min) +
                                                     " to " + std::to_string(max));
            out = *value;
        },
        description);
    return option->type_name("X");
}

CommandLine::Outcome CommandLine::Parse(const std::vector<std::string>& args) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 signals help and version requests with exceptions that derive from ParseError too, so
    // their handlers must come before the general one or they would be reported as errors.
    try {
        m_App.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {Outcome::Kind::Help, m_App.help()};
    } catch (const CLI::CallForAllHelp&) {
        return {Outcome::Kind::Help, m_App.help("", CLI::AppFormatMode::All)};
    } catch (const CLI::CallForVersion&) {
        return {Outcome::Kind::Version, m_Program + " " + Version() + "\n"};
    } catch (const CLI::ParseError& e) {
        return {Outcome::Kind::Error, m_Program + ": " + e.what() + "\nRun with --help for the options.\n"};
    }
    return {};
}

CommandLine::Outcome CommandLine::Parse(int argc, char** argv) {
    // Skips the program name in argv[0]. With argc 0 both ends are argv, giving an empty list.
    return Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 0)));
}

std::optional<int> CommandLine::Finish(const Outcome& outcome) {
    // Requested text goes to standard output with code 0, errors to standard error with code 2, so
    // scripts can tell them apart.
    switch (outcome.kind) {
        case Outcome::Kind::Run: return std::nullopt;
        case Outcome::Kind::Help:
        case Outcome::Kind::Version: std::cout << outcome.text; return 0;
        case Outcome::Kind::Error: std::cerr << outcome.text; return 2;
    }
    return 2;
}

}  // namespace nf
