// WebClient in the browser: http and https through the browser's fetch (emscripten's Fetch API),
// file URLs read from the page's bundled files. Fetch never blocks the page, so a request due
// under simulated delivery that has not ended yet waits for a later Poll instead of the frame.
#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/net/url_check.h"
#include "platform/net/web_client.h"
#include "platform/net/web_delivery.h"

namespace lt {
namespace {

struct Transfer {
    WebCallback onDone;
    std::string where;  // "net: GET <redacted URL>: ", for error texts
    std::size_t maxBodyBytes = 0;
    emscripten_fetch_t* fetch = nullptr;  // null once ended, and for refusals and files
    std::optional<WebUpload> upload;
    bool done = false;
    double due = -1;  // simulated delivery time; < 0: handed back once it ends
    WebResponse response;
};

void ReadFile(Transfer& transfer, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream body;
    if (!file || !(body << file.rdbuf())) {
        transfer.response.error = transfer.where + "cannot read the file";
    } else if (body.str().size() > transfer.maxBodyBytes) {
        transfer.response.bodyTooLarge = true;
        transfer.response.error = transfer.where + "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else {
        transfer.response.body = std::move(body).str();
    }
    transfer.done = true;
}

void Ended(emscripten_fetch_t* fetch) {
    auto& transfer = *static_cast<Transfer*>(fetch->userData);
    WebResponse& response = transfer.response;
    response.status = fetch->status;
    if (fetch->status == 0) {
        // The browser says no more than that: no answer (offline, refused, blocked, or timed out).
        response.timedOut = fetch->readyState != 4 && fetch->numBytes == 0;
        response.error = transfer.where + (response.timedOut ? "timed out" : "no answer");
    } else if (static_cast<std::size_t>(fetch->numBytes) > transfer.maxBodyBytes) {
        response.bodyTooLarge = true;
        response.error = transfer.where + "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else {
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    transfer.done = true;
    transfer.fetch = nullptr;
    emscripten_fetch_close(fetch);
}

void Start(Transfer& transfer, const WebRequest& request) {
    if (request.timeout.count() <= 0) {
        transfer.response.error = transfer.where + "timeout must be positive";
        transfer.done = true;
        return;
    }
    // An upload never goes to a file.
    const net::CheckedUrl url = net::CheckUrl(request.url, transfer.upload ? std::filesystem::path() : request.fileRoot);
    if (!url.error.empty()) {
        transfer.response.error = url.error;
        transfer.done = true;
        return;
    }
    if (url.isFile) {
        ReadFile(transfer, url.url);
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, transfer.upload ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(request.timeout.count());
    attributes.onsuccess = Ended;
    attributes.onerror = Ended;
    attributes.userData = &transfer;
    const char* headers[] = {"Content-Type", transfer.upload ? transfer.upload->contentType.c_str() : "", nullptr};
    if (transfer.upload) {
        attributes.requestHeaders = headers;
        attributes.requestData = transfer.upload->body.data();
        attributes.requestDataSize = transfer.upload->body.size();
    }
    transfer.fetch = emscripten_fetch(&attributes, url.url.c_str());
}

void Release(Transfer& transfer) {
    if (transfer.fetch) emscripten_fetch_close(transfer.fetch);  // aborts it; no callback follows
    transfer.fetch = nullptr;
}

}  // namespace

struct WebClient::Impl {
    WebRequestId nextId = 1;
    // Ordered by id, so requests that end in the same Poll are delivered in the order they started.
    std::map<WebRequestId, std::unique_ptr<Transfer>> open;
};

WebClient::WebClient(WebClientOptions) : _impl(std::make_unique<Impl>()) {}

WebClient::~WebClient() {
    for (auto& [id, transfer] : _impl->open) Release(*transfer);
}

WebRequestId WebClient::Start(const WebRequest& request, WebUpload* upload, WebCallback onDone) {
    const WebRequestId id = _impl->nextId++;
    auto transfer = std::make_unique<Transfer>();
    transfer->onDone = std::move(onDone);
    transfer->where = std::string(upload ? "net: POST " : "net: GET ") + net::RedactUrl(request.url) + ": ";
    if (upload) transfer->upload = std::move(*upload);
    transfer->maxBodyBytes = request.maxBodyBytes;
    if (const WebDeliveryTiming& timing = CurrentWebDeliveryTiming(); timing.now)
        transfer->due = timing.now() + timing.latencySeconds;
    lt::Start(*transfer, request);
    _impl->open.emplace(id, std::move(transfer));
    return id;
}

bool WebClient::Cancel(WebRequestId id) {
    auto found = _impl->open.find(id);
    if (found == _impl->open.end()) return false;
    Release(*found->second);
    _impl->open.erase(found);
    return true;
}

void WebClient::Poll() {
    const WebDeliveryTiming& timing = CurrentWebDeliveryTiming();
    const double now = timing.now ? timing.now() : 0;
    // Snapshot first: callbacks may start or cancel requests while we deliver.
    std::vector<WebRequestId> ended;
    for (const auto& [id, transfer] : _impl->open)
        if (transfer->done && !(transfer->due >= 0 && timing.now && now < transfer->due)) ended.push_back(id);
    for (WebRequestId id : ended) {
        auto found = _impl->open.find(id);
        if (found == _impl->open.end()) continue;  // cancelled by an earlier callback
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _impl->open.erase(found);
        if (transfer->onDone) transfer->onDone(transfer->response);
    }
}

int WebClient::OpenCount() const { return static_cast<int>(_impl->open.size()); }

}  // namespace lt
