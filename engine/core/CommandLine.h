#pragma once
#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nf {

// The command line every program of the game shares: -h/--help, --version and the common options
// (--content DIR, --size WxH), built on CLI11. Numbers are strict: the whole value must be a number in
// range ("12abc", "-1" for a count, "0x10" are refused with the option's name).
class CommandLine {
public:
    CommandLine(std::string program, std::string description);

    CLI::App& app() { return m_App; }
    const std::string& program() const { return m_Program; }

    // --content DIR: the content folder.
    void AddContentOption(std::optional<std::filesystem::path>& dir);
    // --size WxH: window or screen size, each side 1..16384 pixels.
    void AddSizeOption(std::optional<int>& width, std::optional<int>& height);
    // A whole number within [min, max].
    template <class T>
    CLI::Option* AddNumber(const std::string& name, std::optional<T>& out, const std::string& description, T min, T max);
    // A decimal number within [min, max].
    CLI::Option* AddDecimal(const std::string& name, std::optional<float>& out, const std::string& description,
                            float min, float max);

    struct Outcome {
        enum class Kind { Run, Help, Version, Error } kind = Kind::Run;
        std::string text;  // the help text, the version line, or the error naming the option
    };
    Outcome Parse(const std::vector<std::string>& args);
    Outcome Parse(int argc, char** argv);
    // Prints the outcome's text where it belongs; the exit code when the program stops, nullopt to run on.
    static std::optional<int> Finish(const Outcome& outcome);

    std::string Help() const { return m_App.help(); }
    static const char* Version();

private:
    std::string m_Program;
    CLI::App m_App;
};

// Strict number parsing shared by the options: nullopt unless the whole text is a number of T.
template <class T>
std::optional<T> ParseWholeNumber(const std::string& text);
std::optional<float> ParseDecimalNumber(const std::string& text);

template <class T>
CLI::Option* CommandLine::AddNumber(const std::string& name, std::optional<T>& out, const std::string& description,
                                    T min, T max) {
    CLI::Option* option = m_App.add_option_function<std::string>(
        name,
        [&out, name, min, max](const std::string& text) {
            const std::optional<T> value = ParseWholeNumber<T>(text);
            if (!value || *value < min || *value > max)
                throw CLI::ValidationError(name, "'" + text + "' is not a whole number from " + std::to_string(min) +
                                                     " to " + std::to_string(max));
            out = *value;
        },
        description);
    return option->type_name("N");
}

}  // namespace nf
