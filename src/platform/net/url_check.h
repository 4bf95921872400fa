#pragma once
// Decides which URLs a request may open, before curl sees them. Internal to the net module.

#include <filesystem>
#include <string>
#include <string_view>

namespace lt::net {

struct CheckedUrl {
    /// What curl is given: the URL itself, or for a file the URL rebuilt from the resolved path,
    /// so curl opens exactly the file that was checked.
    std::string url;
    bool isFile = false;
    /// Empty when the URL is accepted.
    std::string error;
};

/// Accepts http:// and https://, and file:// when fileRoot is set and the file resolves inside it.
CheckedUrl CheckUrl(std::string_view url, const std::filesystem::path& fileRoot);

/// The URL without user name, password, query or fragment, for error texts (they may hold keys).
std::string RedactUrl(std::string_view url);

}  // namespace lt::net
