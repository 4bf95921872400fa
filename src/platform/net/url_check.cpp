/*
 * Decides whether a URL may be fetched and returns either the URL to use or the reason for
 * refusing it. libcurl's parser splits the text, and the scheme picks the path: http and https
 * pass with their text unchanged, file URLs go through CheckFileUrl, and the rest are refused. A
 * file URL is rebuilt from the resolved path.
 */
#include "platform/net/url_check.h"

#include <curl/curl.h>

#include <memory>
#include <system_error>

namespace lt::net {
namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// curl_url_get hands over text that must be freed with curl_free, which accepts null, so a failed
// call needs no special case.
struct CurlString {
    char* text = nullptr;
    ~CurlString() { curl_free(text); }
};

// out is left as it was on failure.
bool GetPart(CURLU* url, CURLUPart part, unsigned flags, std::string& out) {
    CurlString value;
    if (curl_url_get(url, part, &value.text, flags) != CURLUE_OK) return false;
    out = value.text;
    return true;
}

CheckedUrl Refuse(std::string_view url, std::string_view why) {
    return {{}, false, "net: refused URL '" + RedactUrl(url) + "': " + std::string(why)};
}

// With root /data, /data/a/b gives a/b and passes, while /database/x gives ../database/x and
// fails, though a plain text prefix would match.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::filesystem::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

CheckedUrl CheckFileUrl(std::string_view original, CURLU* parsed, const std::filesystem::path& fileRoot) {
    if (fileRoot.empty()) return Refuse(original, "file URLs are not enabled for this request");
    std::string host;
    if (GetPart(parsed, CURLUPART_HOST, 0, host) && !host.empty() && host != "localhost")
        return Refuse(original, "a file URL may not name a host");
    std::string path;
    // The path is decoded before the checks, so an encoded dot or zero byte is judged as the
    // character it stands for.
    if (!GetPart(parsed, CURLUPART_PATH, CURLU_URLDECODE, path) || path.find('\0') != std::string::npos)
        return Refuse(original, "unreadable file path");

    std::error_code ec;
    std::filesystem::path root = std::filesystem::canonical(fileRoot, ec);
    if (ec) return Refuse(original, "file root '" + fileRoot.string() + "' does not exist");
    // Links and '..' are resolved here as they were for the root, so the two can be compared part
    // by part. The file itself need not exist.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec || !Inside(resolved, root)) return Refuse(original, "file lies outside the file root");
    if (std::filesystem::is_directory(resolved, ec)) return Refuse(original, "names a folder, not a file");

    // Built from the resolved path, so the URL handed back names the file that was checked.
    UrlHandle rebuilt(curl_url());
    std::string url;
    if (!rebuilt || curl_url_set(rebuilt.get(), CURLUPART_SCHEME, "file", 0) != CURLUE_OK ||
        curl_url_set(rebuilt.get(), CURLUPART_PATH, resolved.c_str(), CURLU_URLENCODE) != CURLUE_OK ||
        !GetPart(rebuilt.get(), CURLUPART_URL, 0, url))
        return Refuse(original, "file path cannot be written as a URL");
    return {url, true, {}};
}

}  // namespace

CheckedUrl CheckUrl(std::string_view url, const std::filesystem::path& fileRoot) {
    UrlHandle parsed(curl_url());
    if (!parsed) return Refuse(url, "out of memory");
    // curl needs a zero-terminated string, which a string_view does not promise. An embedded zero
    // would make curl read only the front part, so it is refused.
    std::string text(url);
    // NON_SUPPORT_SCHEME lets an unknown scheme parse, so it is refused below with a clear reason.
    if (text.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return Refuse(url, "not a valid absolute URL");
    std::string scheme;
    // If this fails, scheme stays empty and the URL is refused at the end.
    GetPart(parsed.get(), CURLUPART_SCHEME, 0, scheme);  // lower-cased by the parser
    if (scheme == "http" || scheme == "https") return {text, false, {}};
    if (scheme == "file") return CheckFileUrl(url, parsed.get(), fileRoot);
    return Refuse(url, "only http, https and (opted-in) file URLs are allowed");
}

}  // namespace lt::net
