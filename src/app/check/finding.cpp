/*
 * Joins the file, object and message of a finding into one line of text.
 */
#include "check/finding.h"

namespace lt::app {

std::string Describe(const Finding& finding) {
    std::string text;
    // An empty part loses its separator too, so a finding without an object reads "file: message".
    for (const std::string* part : {&finding.file, &finding.object})
        if (!part->empty()) text += *part + ": ";
    return text + finding.message;
}

}  // namespace lt::app
