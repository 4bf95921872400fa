#pragma once
// The progression analytics service's rules for what it accepts. Each function returns why the
// input is refused, or an empty text when it is accepted.
//
// Progression parts: part 1 alone, 1+2, or 1+2+3 (no gaps); each 1 to 64 characters from letters,
// digits, space and -_.()!?
// Design event ids: 1 to 5 segments separated by ":", each 1 to 64 characters.

#include <string>
#include <string_view>

namespace lt {

std::string ProgressionPartsProblem(std::string_view part1, std::string_view part2, std::string_view part3);
std::string DesignEventIdProblem(std::string_view id);

}  // namespace lt
