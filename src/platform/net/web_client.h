#pragma once
// WebClient: GET and POST requests started on the main thread and completed there. The owner
// calls Poll() once a frame; Poll never waits for the network (a file URL is read inside it), and
// completion callbacks run inside it. When they are handed back: web_delivery.h. One client
// belongs to one thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/web_request.h"

namespace lt {

using WebRequestId = std::uint64_t;  // 0 is never a request
using WebCallback = std::function<void(const WebResponse& response)>;

struct WebClientOptions {
    /// Redirects followed per request (http and https targets only; negative counts as 0); one more
    /// fails the request.
    int maxRedirects = 5;
    /// Proxy URL for every request. Empty: no proxy, whatever the environment says.
    std::string proxy;
};

class WebClient {
public:
    explicit WebClient(WebClientOptions options = {});
    /// Cancels every request still open; none of their callbacks is called.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Starts a GET. The callback is called exactly once from a later Poll(), unless the request is
    /// cancelled first; a refused request (bad URL, bad timeout) is reported the same way, never
    /// from inside Get.
    WebRequestId Get(const WebRequest& request, WebCallback onDone);
    /// Starts a POST of `upload`, delivered like Get. Redirects are not followed (a 3xx answer is
    /// delivered as it is), and file URLs are refused.
    WebRequestId Post(const WebRequest& request, WebUpload upload, WebCallback onDone);
    /// Drops the request without calling back; false when it is unknown or already delivered.
    bool Cancel(WebRequestId id);

    /// Advances every transfer without waiting and delivers the ones that ended. Callbacks may start
    /// and cancel requests (new ones are delivered by a later Poll) but must not destroy the client.
    void Poll();
    /// Requests started and not yet delivered or cancelled.
    int OpenCount() const;

private:
    WebRequestId Start(const WebRequest& request, WebUpload* upload, WebCallback onDone);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace lt
