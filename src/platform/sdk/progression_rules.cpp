/*
 * Tests event names against fixed limits and returns the first problem found as text fit for a log
 * line. The functions keep no state, so they can be called in any order.
 */
#include "platform/sdk/progression_rules.h"

#include <cctype>
#include <string>

namespace lt {
namespace {

constexpr size_t kPartMaxLength = 64;
constexpr size_t kSegmentMaxLength = 64;
constexpr int kMaxSegments = 5;

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// may hold for bytes above 127.
bool AllowedInPart(unsigned char c) {
    return std::isalnum(c) || c == ' ' || std::string_view("-_.()!?").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string PartProblem(int number, std::string_view part) {
    const std::string name = "part " + std::to_string(number);
    if (part.empty()) return name + " is empty";
    if (part.size() > kPartMaxLength) return name + " is longer than 64 characters";
    for (unsigned char c : part)
        if (!AllowedInPart(c)) return name + " holds a character other than letters, digits, space and -_.()!?";
    return {};
}

}  // namespace

std::string ProgressionPartsProblem(std::string_view part1, std::string_view part2, std::string_view part3) {
    // Comes first because the checks below skip empty parts and would let "a", "", "c" through.
    if (part2.empty() && !part3.empty()) return "part 3 is given without part 2";
    std::string problem = PartProblem(1, part1);
    if (problem.empty() && !part2.empty()) problem = PartProblem(2, part2);
    if (problem.empty() && !part3.empty()) problem = PartProblem(3, part3);
    return problem;
}

std::string DesignEventIdProblem(std::string_view id) {
    int segments = 0;
    for (size_t start = 0;; ++segments) {
        size_t end = id.find(':', start);
        // After a trailing ":" start equals the length, which substr allows; "a:" is therefore
        // refused with segment 2 empty.
        std::string_view segment = id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment.empty()) return "segment " + std::to_string(segments + 1) + " is empty";
        if (segment.size() > kSegmentMaxLength) return "segment " + std::to_string(segments + 1) + " is longer than 64 characters";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The break skips the loop's increment, so the last segment is added here: "a:b" leaves
    // segments at 1 and counts as 2.
    if (segments + 1 > kMaxSegments) return "more than 5 segments";
    return {};
}

}  // namespace lt
