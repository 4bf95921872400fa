/*
 * Runs a small loopback HTTP server that can misbehave on demand. An acceptor thread gives each
 * connection its own thread, which reads the head and body, records the request, then sends the
 * scripted answer for its path or, failing that, the handler's. The answer's kind decides how the
 * bytes go out. One mutex guards scripts, recorded requests and the thread list while the acceptor
 * runs, and the counters are atomic. Socket waits are short polls and timed sleeps can be woken,
 * so the destructor can raise the stop flag and then join the threads.
 */
#include "support/fault_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace lt::test {
namespace {

// Bounds each poll, and so how long a waiting thread takes to notice the stop flag.
constexpr int kPollMs = 20;

// Returns a socket that is bound but not yet listening; the caller owns it and decides whether to
// listen.
int BoundLoopbackSocket(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("fault server: socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname then
    // reads back which it chose.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("fault server: bind to 127.0.0.1 failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

/// False once the client has gone.
bool SendAll(int socket, const std::string& data) {
    // send may accept only part of the data, so the loop continues from what was taken.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the test process.
    for (size_t sent = 0; sent < data.size();) {
        ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The answer's extra headers go in verbatim just before the blank line, so a missing line ending
// there would swallow the end of the head.
std::string Head(const FaultAnswer& answer, const std::string& framing) {
    return "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\n" + framing + "\r\nConnection: close\r\n" +
           answer.headers + "\r\n";
}

std::string Head(const FaultAnswer& answer, size_t contentLength) {
    return Head(answer, "Content-Length: " + std::to_string(contentLength));
}

std::string ChunkedBody(const std::string& body) {
    constexpr size_t kChunk = 4096;
    std::string out;
    char size[32];
    // Sizes are written in hex: a 5000-byte body becomes a chunk marked 1000 (4096 bytes), one
    // marked 388 (904 bytes), then the zero chunk. An empty body yields the zero chunk alone.
    for (size_t at = 0; at < body.size(); at += kChunk) {
        const size_t n = std::min(kChunk, body.size() - at);
        std::snprintf(size, sizeof size, "%zx\r\n", n);
        out += size + body.substr(at, n) + "\r\n";
    }
    return out + "0\r\n\r\n";
}

std::string Lower(std::string text) {
    // Taking the character as unsigned matters because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

/// The request line and headers of `head` (up to its blank line); false when it has no request line.
bool ParseHead(const std::string& head, FaultRequest& request) {
    const size_t lineEnd = head.find("\r\n");
    const size_t firstSpace = head.find(' ');
    const size_t secondSpace = head.find(' ', firstSpace + 1);
    // A space that was not found is npos, the largest value, so this one test rejects both missing
    // spaces and spaces that belong to a later line.
    if (firstSpace >= lineEnd || secondSpace >= lineEnd) return false;
    request.method = head.substr(0, firstSpace);
    request.target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const size_t scheme = request.target.find("://");
    // With "://" at index 4 the search starts at 7, past the slashes, and finds the path's first
    // slash. A full target without a path becomes "/", and a plain one is kept whole.
    const size_t pathStart = scheme == std::string::npos ? 0 : request.target.find('/', scheme + 3);
    request.path = pathStart == std::string::npos ? "/" : request.target.substr(pathStart);
    for (size_t at = lineEnd + 2; at < head.size();) {
        const size_t end = head.find("\r\n", at);
        const std::string line = head.substr(at, end - at);
        // Splits at the first colon only, so values may contain colons; a line without one is
        // skipped.
        if (size_t colon = line.find(':'); colon != std::string::npos)
            request.headers.emplace_back(Lower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        at = end + 2;
    }
    return true;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The path must already start with the prefix. Parsing stops at the first non-digit, and a path
// without a number gives 0.
size_t NumberAfter(const std::string& path, const std::string& prefix) {
    size_t number = 0;
    std::from_chars(path.data() + prefix.size(), path.data() + path.size(), number);
    return number;
}

std::string LoopbackUrl(std::uint16_t port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace

// The comparison is exact because names were lower-cased on parsing; of repeated headers the first
// wins.
std::string FaultRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

FaultAnswer StockAnswer(const FaultRequest& request) {
    const std::string& path = request.path;
    if (StartsWith(path, "/echo/")) return {FaultKind::Whole, 200, path.substr(6)};
    if (StartsWith(path, "/bytes/")) return {FaultKind::Whole, 200, std::string(NumberAfter(path, "/bytes/"), 'b')};
    if (StartsWith(path, "/chunked/")) return {FaultKind::Chunked, 200, std::string(NumberAfter(path, "/chunked/"), 'c')};
    // 1000 bytes at 100 ms each take about 100 s to send in full.
    if (path == "/slow") return {FaultKind::Slow, 200, std::string(1000, 'd'), 100};
    if (path == "/silent") return {FaultKind::Hang};
    if (path == "/truncated") return {FaultKind::Truncated, 200, "0123456789"};
    if (path == "/bad-status") return {FaultKind::NotHttp, 0, "HTTP/1.1 OK-ish\r\nContent-Length: 2\r\n\r\nok"};
    if (path == "/not-http") return {FaultKind::NotHttp, 0, "hello, this is not a web server\r\n"};
    if (StartsWith(path, "/redirect/")) {
        // Each answer points one lower: /redirect/2 leads to /redirect/1, then /redirect/0, which
        // arrives after two redirects and three requests.
        const size_t left = NumberAfter(path, "/redirect/");
        if (left == 0) return {FaultKind::Whole, 200, "arrived"};
        return {FaultKind::Whole, 302, "", 0, "Location: /redirect/" + std::to_string(left - 1) + "\r\n"};
    }
    if (path == "/redirect-to-file") return {FaultKind::Whole, 302, "", 0, "Location: file:///etc/hostname\r\n"};
    return {FaultKind::Whole, 404, "no such page"};
}

FaultServer::FaultServer(FaultHandler handler) : _handler(std::move(handler)) {
    _listener = BoundLoopbackSocket(_port);
    // Listening starts before the acceptor thread, so clients can connect as soon as the
    // constructor returns. On failure the socket is closed here, since no destructor runs for a
    // half-built object.
    if (listen(_listener, 64) != 0) {
        close(_listener);
        throw std::runtime_error("fault server: listen failed");
    }
    _acceptor = std::thread([this] { AcceptLoop(); });
}

FaultServer::~FaultServer() {
    {
        // The flag is set under the mutex that Pause waits with; otherwise a thread could check
        // the flag, miss the notification and sleep its full time.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stop.notify_all();
    _acceptor.join();
    // Closed only once the acceptor has ended, so that thread never polls a closed or reused
    // descriptor.
    close(_listener);
    for (std::thread& connection : _connections) connection.join();  // no new ones once the acceptor ended
}

void FaultServer::Script(const std::string& path, FaultAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
}

std::string FaultServer::Url(const std::string& path) const { return LoopbackUrl(_port, path); }

std::vector<FaultRequest> FaultServer::Received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

int FaultServer::Requests(const std::string& path) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_received.begin(), _received.end(),
                                          [&](const FaultRequest& request) { return request.path == path; }));
}

// Requests with an empty body are left out, so there can be fewer entries than Requests counts.
std::vector<std::string> FaultServer::Bodies(const std::string& path) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> bodies;
    for (const FaultRequest& request : _received)
        if (request.path == path && !request.body.empty()) bodies.push_back(request.body);
    return bodies;
}

void FaultServer::AcceptLoop() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        // Counted before the thread starts, so an accepted connection shows as open at once; the
        // thread takes it off again after closing the socket.
        ++_open;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, socket] {
            Serve(socket);
            close(socket);
            --_open;
        });
    }
}

bool FaultServer::Receive(int socket, std::string& into, const std::function<bool()>& done) {
    char buffer[4096];
    // The condition is tested before any read, so bytes that came along with an earlier read can
    // satisfy it without waiting on the socket.
    while (!done()) {
        if (_stopping) return false;
        pollfd waiting{socket, POLLIN, 0};
        // A timeout just polls again: a silent client is kept until it closes or the server stops.
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        into.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

void FaultServer::Serve(int socket) {
    std::string data;
    if (!Receive(socket, data, [&] { return data.find("\r\n\r\n") != std::string::npos; })) return;
    const size_t bodyStart = data.find("\r\n\r\n") + 4;
    FaultRequest request;
    // Leaves off the blank line but keeps the last header's line ending, which the parser needs to
    // find the end of every line.
    if (!ParseHead(data.substr(0, bodyStart - 2), request)) return;
    // A posted body is read whole before the answer, as a real server would.
    size_t length = 0;
    // No declared length means 0, so the body wait below ends at once; an unreadable length drops
    // the connection unanswered.
    const std::string declared = request.Header("content-length");
    if (!declared.empty() && std::from_chars(declared.data(), declared.data() + declared.size(), length).ec != std::errc())
        return;
    // Such a client may hold its body back until this interim reply, and both sides would then
    // wait.
    if (request.Header("expect") == "100-continue" && !SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n")) return;
    if (!Receive(socket, data, [&] { return data.size() >= bodyStart + length; })) return;
    request.body = data.substr(bodyStart, length);

    std::optional<FaultAnswer> scripted;
    {
        // The request is recorded before it is answered, so a test holding the reply will find it.
        // The script is copied out, so neither the handler nor a slow answer runs under the lock.
        std::lock_guard lock(_mutex);
        _received.push_back(request);
        if (auto it = _answers.find(request.path); it != _answers.end()) scripted = it->second;
    }
    Answer(socket, scripted ? *scripted : _handler(request));
}

void FaultServer::Answer(int socket, const FaultAnswer& answer) {
    switch (answer.kind) {
        case FaultKind::Whole:
            SendAll(socket, Head(answer, answer.body.size()) + answer.body);
            return;
        case FaultKind::Chunked:
            SendAll(socket, Head(answer, "Transfer-Encoding: chunked") + ChunkedBody(answer.body));
            return;
        case FaultKind::Slow:
            if (!SendAll(socket, Head(answer, answer.body.size()))) return;
            for (char c : answer.body) {
                // A pause cut short by the server stopping ends the answer without counting as a
                // hang-up; only a failed send does.
                if (!Pause(answer.dripMs)) return;
                if (!SendAll(socket, std::string(1, c))) {
                    ++_hangUps;
                    return;
                }
            }
            return;
        case FaultKind::Hang:
            // Until the client gives up (its time limit) or the server stops.
            for (char byte; !_stopping;) {
                pollfd waiting{socket, POLLIN, 0};
                // Further bytes from the client are read and dropped; a result of 0 or less means
                // it has closed or failed.
                if (poll(&waiting, 1, kPollMs) > 0 && recv(socket, &byte, 1, 0) <= 0) {
                    ++_hangUps;
                    return;
                }
            }
            return;
        case FaultKind::Truncated:
            // A 10-byte body is announced as 110, so the client is still waiting for 100 bytes
            // when the connection closes.
            SendAll(socket, Head(answer, answer.body.size() + 100) + answer.body);
            return;
        case FaultKind::NotHttp:
            SendAll(socket, answer.body);
            return;
    }
}

bool FaultServer::Pause(int ms) {
    std::unique_lock lock(_mutex);
    // wait_for returns the predicate's value, true when stopping, hence the negation; the
    // predicate also absorbs spurious wake-ups.
    return !_stop.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping.load(); });
}

// The socket is held for the object's lifetime so the port stays taken while nothing listens on
// it.
RefusedPort::RefusedPort() { _socket = BoundLoopbackSocket(_port); }

RefusedPort::~RefusedPort() { close(_socket); }

std::string RefusedPort::Url(const std::string& path) const { return LoopbackUrl(_port, path); }

}  // namespace lt::test
