#pragma once
// What a request asks for and what it delivers back.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace lt {

struct WebRequest {
    /// http:// or https://; file:// only when fileRoot is set. Anything else is refused.
    std::string url;
    /// The whole transfer's limit in real time, connecting included; must be positive. Under
    /// simulated delivery (web_delivery.h) it also runs on the simulated clock.
    std::chrono::milliseconds timeout{30'000};
    /// A longer body fails the request with bodyTooLarge; it is never handed back cut short.
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    /// Opts this request in to file:// URLs (bundled defaults): the file must resolve inside this
    /// folder after "..", symbolic links and percent-escapes are resolved. Empty: file URLs refused.
    std::filesystem::path fileRoot;
};

/// A body sent with POST.
struct WebUpload {
    std::string contentType;  // e.g. "application/json"
    std::string body;
};

struct WebResponse {
    /// The status line's code; 0 when no status line was read, and for file URLs.
    long status = 0;
    /// The body as received; always empty when error is set.
    std::string body;
    /// Empty on a completed transfer (whatever its status); otherwise "net: ..." saying what failed.
    std::string error;
    /// The request's timeout ran out before the transfer completed.
    bool timedOut = false;
    /// The body went past maxBodyBytes; the request failed.
    bool bodyTooLarge = false;

    /// A completed transfer with a 2xx status (or a file that was read).
    bool Succeeded() const { return error.empty() && (status == 0 || (status >= 200 && status < 300)); }
};

}  // namespace lt
