/*
 * Builds the CLI11 validators for option values. Each wraps a lambda that returns an empty string
 * to accept the text and an error message to refuse it. The numeric checks share ParseAll, and the
 * path checks refuse empty text through EmptyProblem before they query the file system, using
 * error codes so that a failed query does not throw.
 */
#include "option_checks.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

namespace lt::app {
namespace {

/// Parses the whole text as a number of type T (a leading '+' allowed); false when anything is left.
template <typename T>
bool ParseAll(const std::string& text, T& value) {
    // std::from_chars does not accept a leading '+', so it is skipped here.
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // Parsing stops at the first character that does not fit, so "12abc" leaves `end` short of
    // `last`. A lone "+" leaves an empty range, and a number too large for T sets `ec`.
    return first != last && ec == std::errc() && end == last;
}

std::string EmptyProblem(const std::string& text) { return text.empty() ? "an empty value names nothing" : ""; }

}  // namespace

CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& text) { return EmptyProblem(text); }, "NONEMPTY");
}

CLI::Validator WholeNumberIn(std::int64_t lo, std::int64_t hi) {
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    // The lambda runs after this function has returned, so it captures the limits and the range
    // text by value.
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            std::int64_t value = 0;
            if (ParseAll(text, value) && value >= lo && value <= hi) return {};
            return "'" + text + "' is not a whole number in " + range;
        },
        range);
}

CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            // std::from_chars also reads "inf" and "nan" as doubles, hence the finite test.
            if (ParseAll(text, value) && std::isfinite(value) && value > 0) return {};
            return "'" + text + "' is not a number of seconds above 0";
        },
        "POSITIVE");
}

CLI::Validator FolderPath() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (std::string empty = EmptyProblem(text); !empty.empty()) return empty;
            std::error_code ec;
            const auto status = std::filesystem::status(text, ec);
            // A path that does not exist passes; only something present that is not a folder is
            // refused.
            if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return text + " is a file, not a folder";
            return {};
        },
        "FOLDER");
}

CLI::Validator NewFilePath() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (std::string empty = EmptyProblem(text); !empty.empty()) return empty;
            std::error_code ec;
            if (std::filesystem::is_directory(text, ec)) return text + " is a folder, not a file";
            // Made absolute first, because a bare name such as "shot.png" has an empty parent
            // path; this way its parent is the current folder.
            const std::filesystem::path folder = std::filesystem::absolute(text, ec).parent_path();
            if (!std::filesystem::is_directory(folder, ec)) return text + ": there is no folder " + folder.string() + " to write it into";
            return {};
        },
        "FILE");
}

CLI::Validator ExistingFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (std::string empty = EmptyProblem(text); !empty.empty()) return empty;
            std::error_code ec;
            // False for a missing path and for a file alike, so both get the same message.
            if (!std::filesystem::is_directory(text, ec)) return text + ": no such folder";
            return {};
        },
        "FOLDER");
}

}  // namespace lt::app
