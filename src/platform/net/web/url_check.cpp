// Which URLs a request may open, in the browser: the same rules as natively, without curl's
// parser (fetch parses http and https itself; file URLs name the page's bundled files).
#include "platform/net/url_check.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace lt::net {
namespace {

// The url field stays empty, and the error quotes the redacted URL, so keys in the original never
// reach a log.
CheckedUrl Refuse(std::string_view url, std::string_view why) {
    return {{}, false, "net: refused URL '" + RedactUrl(url) + "': " + std::string(why)};
}

// Returns 0 to 15, or -1 for a character that is no hex digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

/// False on a bad escape.
bool PercentDecode(std::string_view text, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, so 0 + 2 >= 2 refuses it, while "%41" passes.
        if (i + 2 >= text.size()) return false;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        // "%2F" gives 2 * 16 + 15 = 47, a '/'. The text is decoded once, so "%252F" stays "%2F".
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// Decoding comes before resolving, so an escaped ".." is judged like a plain one.
CheckedUrl CheckFileUrl(std::string_view url, std::string_view rest, const std::filesystem::path& fileRoot) {
    if (fileRoot.empty()) return Refuse(url, "file URLs are not enabled for this request");
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return Refuse(url, "a file URL may not name a host");
    std::string path;
    // A '?' or '#' before the slash would have been part of the host and refused above. Without
    // either, npos - slash is a huge count that substr clamps to the end. CheckUrl saw raw NULs
    // only; "%00" appears after decoding and would cut the path short in system calls.
    if (slash == std::string_view::npos || !PercentDecode(rest.substr(slash, rest.find_first_of("?#") - slash), path) ||
        path.find('\0') != std::string::npos)
        return Refuse(url, "unreadable file path");
    std::error_code ec;
    // The root is resolved too, because the comparison below is purely textual and a symbolic link
    // in the root would make its own files look outside.
    const std::filesystem::path root = std::filesystem::canonical(fileRoot, ec);
    if (ec) return Refuse(url, "file root '" + fileRoot.string() + "' does not exist");
    // Unlike canonical, this accepts a missing file; reading it is what fails then.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    const std::filesystem::path relative = resolved.lexically_relative(root);
    // With root /data, /data/a.txt gives "a.txt" and passes, while /database/x gives
    // "../database/x" and is refused. The root itself gives "." and is caught as a folder next.
    if (ec || relative.empty() || *relative.begin() == "..") return Refuse(url, "file lies outside the file root");
    if (std::filesystem::is_directory(resolved, ec)) return Refuse(url, "names a folder, not a file");
    // The client reads the file itself: the URL it is given is the resolved path.
    return {resolved.string(), true, {}};
}

}  // namespace

CheckedUrl CheckUrl(std::string_view url, const std::filesystem::path& fileRoot) {
    const size_t separator = url.find("://");
    if (url.find('\0') != std::string_view::npos || separator == std::string_view::npos || separator == 0)
        return Refuse(url, "not a valid absolute URL");
    std::string scheme(url.substr(0, separator));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view rest = url.substr(separator + 3);
    if (scheme == "http" || scheme == "https") {
        if (rest.empty() || rest.front() == '/') return Refuse(url, "not a valid absolute URL");
        return {std::string(url), false, {}};
    }
    if (scheme == "file") return CheckFileUrl(url, rest, fileRoot);
    return Refuse(url, "only http, https and (opted-in) file URLs are allowed");
}

}  // namespace lt::net
