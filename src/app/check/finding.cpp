/*
 * Joins a finding's parts into one line and strips a loader's prefix from a message, so each place
 * is named once.
 */
#include "check/finding.h"

namespace lt::app {

std::string Describe(const Finding& finding) {
    std::string text;
    for (const std::string* part : {&finding.file, &finding.object})
        if (!part->empty()) text += *part + ": ";
    return text + finding.message;
}

std::string WithoutPrefix(std::string text, std::string_view prefix) {
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
}

}  // namespace lt::app
