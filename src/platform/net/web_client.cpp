/*
 * Runs GET and POST requests on one curl multi handle, driven entirely by Poll. Start builds a
 * Transfer, hands it to curl or records a refusal in it, and files it in the map of open requests.
 * Poll lets curl work, which fills bodies through WriteBody and marks finished transfers, then
 * picks those whose delivery is due, turns each into a WebResponse, frees its curl handles and
 * calls back. Refusals take the same route, so callers see one kind of completion.
 */
#include "platform/net/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/url_check.h"
#include "platform/net/web_delivery.h"

namespace lt {
namespace {

// The static runs curl's global set-up once per process; after a failure each new client logs it
// again.
void InitCurlOnce() {
    // Thread-safe since curl 7.84; kept for the process's life, as curl asks.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) LogError("net: curl_global_init failed");
}

// curl keeps raw pointers into this object (write target, error buffer, upload body, private
// pointer), so it must not move or die before its easy handle is released. Hence the map holds
// unique_ptrs.
struct Transfer {
    WebCallback onDone;
    std::string where;     // "net: GET <redacted URL>: ", for error texts
    std::size_t maxBodyBytes = 0;
    CURL* easy = nullptr;  // null for a request refused before curl saw it
    std::string body;
    bool bodyTooLarge = false;
    // Set by Advance when curl reports the end, or by WebClient::Start for a refusal.
    bool done = false;
    CURLcode result = CURLE_OK;
    // When not empty, curl never ran the request and easy is null.
    std::string refusal;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::optional<WebUpload> upload;  // POST only; curl reads the body from here
    curl_slist* headers = nullptr;
    double due = -1;       // simulated delivery time; < 0: handed back once it ends
    double deadline = -1;  // simulated time-out, start plus the request's timeout
};

// Called by curl during curl_multi_perform with each piece of the body; returning less than it was
// given makes curl stop.
size_t WriteBody(char* data, size_t size, size_t count, void* userData) {
    auto& transfer = *static_cast<Transfer*>(userData);
    size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a piece of 3 is refused because 3 > 2; nothing is cut to fit.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.bodyTooLarge = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// curl's early refusal of a body whose announced size is too large; the write callback is the real limit.
curl_off_t MaxFileSize(std::size_t maxBodyBytes) {
    // curl_off_t is signed, so a huge size_t limit would turn negative in the cast without this
    // clamp.
    constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max());
    return static_cast<curl_off_t>(std::min(maxBodyBytes, largest));
}

// Call once, before Release: it reads the easy handle and moves the body out. Refusals are tested
// first because they have no handle to ask.
WebResponse ResponseOf(Transfer& transfer) {
    WebResponse response;
    if (!transfer.refusal.empty()) {
        response.error = transfer.refusal;
        return response;
    }
    if (!transfer.done) {  // simulated delivery: no answer by the simulated time-out
        response.timedOut = true;
        response.error = transfer.where + curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
        return response;
    }
    // Read before the result is judged, so a failed transfer still reports a status if one
    // arrived.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    const std::string& where = transfer.where;
    // Tested before the general failure, since WriteBody's abort would otherwise show as a mere
    // write error. The second condition is curl's refusal by announced size.
    if (transfer.bodyTooLarge || transfer.result == CURLE_FILESIZE_EXCEEDED) {
        response.bodyTooLarge = true;
        response.error = where + "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (transfer.result != CURLE_OK) {
        response.timedOut = transfer.result == CURLE_OPERATION_TIMEDOUT;
        // curl's own text may measure real time ("after 3 ms"), which a simulated run must not show.
        const bool detailed = transfer.errorBuffer[0] && transfer.due < 0;
        response.error = where + (detailed ? transfer.errorBuffer : curl_easy_strerror(transfer.result));
    } else {
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

struct WebClient::Impl {
    WebClientOptions options;
    CURLM* multi = nullptr;
    WebRequestId nextId = 1;
    // Ordered by id, so requests that end in the same Poll are delivered in the order they started.
    std::map<WebRequestId, std::unique_ptr<Transfer>> open;

    // Harmless on a refused or already released transfer. The handle leaves the multi before its
    // cleanup, and the header list goes last because the handle refers to it.
    void Release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }

    // curl does not copy POSTFIELDS, so the body must stay in the transfer until Release. Its size
    // is passed explicitly so that a body holding zero bytes is sent whole.
    bool ConfigureUpload(Transfer& transfer) {
        const WebUpload& upload = *transfer.upload;
        transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + upload.contentType).c_str());
        // No "Expect: 100-continue" round trip before larger bodies.
        if (transfer.headers) transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        CURL* easy = transfer.easy;
        return transfer.headers && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload.body.data()) == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.body.size())) == CURLE_OK &&
               curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers) == CURLE_OK;
    }

    // Returns an empty string on success, else the refusal text. The chain stops at the first
    // option curl rejects.
    std::string Configure(Transfer& transfer, const WebRequest& request, const net::CheckedUrl& url) {
        CURL* easy = transfer.easy;
        const char* protocols = url.isFile ? "file" : "http,https";
        // Redirects are limited to http and https, so a server cannot send a request on to a local
        // file. A negative MAXREDIRS would mean no limit to curl, hence the max. curl copies the
        // URL string, so the CheckedUrl may end with Start.
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, transfer.upload ? 0L : 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, std::max(0L, long{options.maxRedirects})) == CURLE_OK &&
                  // An empty proxy also overrides http_proxy and friends from the environment.
                  curl_easy_setopt(easy, CURLOPT_PROXY, options.proxy.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count())) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, MaxFileSize(request.maxBodyBytes)) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK &&
                  (!transfer.upload || ConfigureUpload(transfer));
        if (!ok) return transfer.where + "curl refused the request options";
        // Comes last: on every failure the handle is outside the multi, so Start can clean it up
        // directly.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) return transfer.where + "curl could not take the request";
        return {};
    }

    // Ends in one of two states: refusal set and easy null, or refusal empty and the handle
    // running in the multi.
    void Start(Transfer& transfer, const WebRequest& request) {
        if (!multi) {
            transfer.refusal = transfer.where + "curl is not available";
            return;
        }
        // curl reads a timeout of 0 as no limit at all.
        if (request.timeout.count() <= 0) {
            transfer.refusal = transfer.where + "timeout must be positive";
            return;
        }
        // An upload never goes to a file.
        net::CheckedUrl url = net::CheckUrl(request.url, transfer.upload ? std::filesystem::path() : request.fileRoot);
        if (!url.error.empty()) {
            transfer.refusal = url.error;
            return;
        }
        transfer.easy = curl_easy_init();
        if (!transfer.easy) {
            transfer.refusal = transfer.where + "curl_easy_init failed";
            return;
        }
        transfer.refusal = Configure(transfer, request, url);
        if (!transfer.refusal.empty()) {
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
            curl_slist_free_all(transfer.headers);
            transfer.headers = nullptr;
        }
    }

    // Only marks transfers and leaves delivery to Poll, so no callback runs while curl's messages
    // are being read.
    void Advance() {
        int running = 0;
        CURLMcode code = curl_multi_perform(multi, &running);
        if (code != CURLM_OK) LogError(std::string("net: curl_multi_perform: ") + curl_multi_strerror(code));
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            // The private pointer set in Configure leads from curl's handle back to its Transfer.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->done = true;
            transfer->result = message->data.result;
        }
    }
};

WebClient::WebClient(WebClientOptions options) : _impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    _impl->options = std::move(options);
    _impl->multi = curl_multi_init();
    // The client stays usable: Impl::Start refuses each request, and Poll still delivers the
    // refusals.
    if (!_impl->multi) LogError("net: curl_multi_init failed; every request will fail");
}

WebClient::~WebClient() {
    // Easy handles must leave the multi before it is cleaned up.
    for (auto& [id, transfer] : _impl->open) _impl->Release(*transfer);
    if (_impl->multi) curl_multi_cleanup(_impl->multi);
}

WebRequestId WebClient::Get(const WebRequest& request, WebCallback onDone) {
    return Start(request, nullptr, std::move(onDone));
}

WebRequestId WebClient::Post(const WebRequest& request, WebUpload upload, WebCallback onDone) {
    return Start(request, &upload, std::move(onDone));
}

WebRequestId WebClient::Start(const WebRequest& request, WebUpload* upload, WebCallback onDone) {
    const WebRequestId id = _impl->nextId++;
    auto transfer = std::make_unique<Transfer>();
    transfer->onDone = std::move(onDone);
    transfer->where = std::string(upload ? "net: POST " : "net: GET ") + net::RedactUrl(request.url) + ": ";
    // Must precede Impl::Start, which recognises a POST by this member and gives curl a pointer
    // into it.
    if (upload) transfer->upload = std::move(*upload);
    transfer->maxBodyBytes = request.maxBodyBytes;
    if (const WebDeliveryTiming& timing = CurrentWebDeliveryTiming(); timing.now) {
        const double now = timing.now();
        // At clock 10 with latency 0.05 and a timeout of 30000 ms, due is 10.05 and deadline is
        // 40.
        transfer->due = now + timing.latencySeconds;
        transfer->deadline = now + std::chrono::duration<double>(request.timeout).count();
    }
    _impl->Start(*transfer, request);
    // A refusal waits for the next Poll, so the caller never sees its callback inside Get.
    transfer->done = !transfer->refusal.empty();
    // Moves just the unique_ptr, so the addresses curl already holds stay valid.
    _impl->open.emplace(id, std::move(transfer));
    return id;
}

// Poll removes a request before calling back, so cancelling it from its own callback returns
// false.
bool WebClient::Cancel(WebRequestId id) {
    auto found = _impl->open.find(id);
    if (found == _impl->open.end()) return false;
    _impl->Release(*found->second);
    _impl->open.erase(found);
    return true;
}

void WebClient::Poll() {
    // Runs first, so what ends in this call can be delivered by it.
    if (_impl->multi) _impl->Advance();
    const WebDeliveryTiming& timing = CurrentWebDeliveryTiming();
    const double now = timing.now ? timing.now() : 0;
    // Snapshot first: callbacks may start or cancel requests while we deliver.
    std::vector<WebRequestId> ended;
    for (const auto& [id, transfer] : _impl->open) {
        // Simulated: not before its time, and not after its time-out however long the network
        // takes; nothing here waits for the network.
        const bool simulated = transfer->due >= 0 && timing.now;
        if (simulated && now < transfer->due) continue;
        // With due 10.05 and deadline 40, an answer in at 10.01 waits for 10.05, and a request
        // still unfinished at 40 is handed back as timed out. One that is done by then keeps its
        // real result.
        if (transfer->done || (simulated && now >= transfer->deadline)) ended.push_back(id);
    }
    for (WebRequestId id : ended) {
        auto found = _impl->open.find(id);
        if (found == _impl->open.end()) continue;  // cancelled by an earlier callback
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        // Erased before the callback, so OpenCount no longer includes it and the callback may
        // change the map freely.
        _impl->open.erase(found);
        WebResponse response = ResponseOf(*transfer);
        // After ResponseOf, which needs the handle, and before the callback, so no curl resources
        // are held while it runs.
        _impl->Release(*transfer);
        if (transfer->onDone) transfer->onDone(response);
    }
}

// Includes refused and finished requests until Poll delivers them.
int WebClient::OpenCount() const { return static_cast<int>(_impl->open.size()); }

}  // namespace lt
