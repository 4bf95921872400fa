#pragma once
// One problem a content check found, with where it is.

#include <string>
#include <string_view>
#include <vector>

namespace lt::app {

struct Finding {
    std::string file;     // content path; empty when it concerns the folder as a whole
    std::string object;   // object path in the file; empty for the file itself
    std::string message;
};

using Findings = std::vector<Finding>;

/// "file: object: message", leaving out the parts that are empty.
std::string Describe(const Finding& finding);

/// The text without `prefix` when it begins with it (a loader's module and file, which a finding
/// names on its own).
std::string WithoutPrefix(std::string text, std::string_view prefix);

}  // namespace lt::app
