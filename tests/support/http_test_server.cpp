/*
 * Answers loopback HTTP requests one at a time on a single background thread. Each connection is
 * accepted, read, passed to the handler, recorded, answered and closed before the next is taken,
 * so a slow client or handler keeps the others queued. The handler runs on that thread, so
 * anything it shares with the test needs its own locking. The recorded requests are guarded by a
 * mutex, and the stop flag is checked between short polls so that the destructor can join the
 * thread.
 */
#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace lt::test {
namespace {

constexpr int kWaitStepMs = 20;
constexpr int kReadLimitSteps = 500;  // a client silent for ~10 s is dropped

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

/// Reads more bytes into `data`; false when the client closed, went silent or the server stops.
bool ReadMore(int socket, std::string& data, const std::atomic<bool>& stopping) {
    char buffer[4096];
    // The count starts afresh on each call, so it limits a stretch of silence, not the whole
    // request: a client that keeps sending small pieces is not dropped.
    for (int step = 0; step < kReadLimitSteps && !stopping; ++step) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, kWaitStepMs) <= 0) continue;
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        return true;
    }
    return false;
}

bool ReadRequest(int socket, HttpTestRequest& request, const std::atomic<bool>& stopping) {
    std::string data;
    size_t headEnd;
    // The blank line may be split across two reads, so the whole buffer is searched again after
    // each one.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!ReadMore(socket, data, stopping)) return false;
    size_t lineEnd = data.find("\r\n");
    std::string requestLine = data.substr(0, lineEnd);
    size_t firstSpace = requestLine.find(' ');
    size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) return false;
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // headEnd is where the last header's own line ending begins, so each search finds its end.
    // With no headers, the start is already past headEnd and the loop is skipped.
    for (size_t at = lineEnd + 2; at < headEnd;) {
        size_t end = data.find("\r\n", at);
        std::string line = data.substr(at, end - at);
        size_t colon = line.find(':');
        if (colon != std::string::npos) request.headers.emplace_back(Lower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        at = end + 2;
    }
    const std::string length = request.Header("content-length");
    size_t bodyBytes = 0;
    // A missing length counts as 0; one that cannot be parsed drops the request.
    if (!length.empty() && std::from_chars(length.data(), length.data() + length.size(), bodyBytes).ec != std::errc())
        return false;
    // Body bytes often arrive in the same read as the head, so they are kept and only the rest is
    // awaited.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < bodyBytes)
        if (!ReadMore(socket, request.body, stopping)) return false;
    // Cuts whatever came after the declared body: with 5 declared and 7 read, 5 remain.
    request.body.resize(bodyBytes);
    return true;
}

void SendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // One call may send only part of the data; MSG_NOSIGNAL keeps a vanished client from
        // raising SIGPIPE.
        ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

std::string HttpTestRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

HttpTestServer::HttpTestServer(HttpTestHandler handler) : _handler(std::move(handler)) {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0) throw std::runtime_error("http test server: socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address lets the system choose, and getsockname reports the choice.
    // Listening comes before the thread starts, so a client can connect right after construction.
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(_listener, 64) != 0) {
        close(_listener);
        throw std::runtime_error("http test server: cannot listen on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { ServeLoop(); });
}

HttpTestServer::~HttpTestServer() {
    _stopping = true;
    // The join waits for the request in progress, including its handler; only then is the listener
    // no longer in use and can be closed.
    _thread.join();
    close(_listener);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<HttpTestRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void HttpTestServer::ServeLoop() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, kWaitStepMs) <= 0) continue;
        int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        Serve(socket);
        close(socket);
    }
}

void HttpTestServer::Serve(int socket) {
    HttpTestRequest request;
    // A request that could not be read in full is neither recorded nor answered; the caller just
    // closes the socket.
    if (!ReadRequest(socket, request, _stopping)) return;
    // Runs without the lock, so a handler may call Requests itself; it will not find the current
    // request there yet. An empty handler gives the default reply.
    HttpTestReply reply = _handler ? _handler(request) : HttpTestReply{};
    {
        // Recorded before the reply goes out, so a test that has received its answer also sees the
        // request.
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(request));
    }
    // The client sees the connection close without a single byte, though the request is already on
    // record.
    if (reply.hangUp) return;
    SendAll(socket, "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nContent-Length: " +
                        std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
}

}  // namespace lt::test
