#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace lt::test {
namespace {

// Longest single wait in poll, and so about how long a waiting loop takes to notice _stopping.
constexpr int kWaitStepMs = 20;

// Binding to port 0 lets the system pick a free port, which getsockname then reads back. The
// socket is bound but not listening, and the caller must close it.
int BoundLoopbackSocket(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("loopback server: socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("loopback server: bind to 127.0.0.1 failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; otherwise SIGPIPE could end the whole test process.
        ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away; nothing more to say
        sent += static_cast<size_t>(n);
    }
}

// Each extra header must bring its own "\r\n", because the blank line that ends the head follows
// directly.
std::string Reply(const std::string& status, const std::string& body, const std::string& extraHeaders = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Digits must follow the prefix, since std::stoul throws when there are none.
size_t NumberAfter(const std::string& path, const std::string& prefix) {
    return std::stoul(path.substr(prefix.size()));
}

// Each chunk is its size in hex, the data and a line end; a chunk of size 0 closes the body. For
// 5000 bytes that gives "1000" with 4096 bytes, "388" with 904, then "0".
std::string ChunkedBody(size_t bytes) {
    std::string out;
    constexpr size_t kChunk = 4096;
    char size[32];
    for (size_t left = bytes; left > 0;) {
        size_t n = std::min(left, kChunk);
        std::snprintf(size, sizeof size, "%zx\r\n", n);
        out += size + std::string(n, 'c') + "\r\n";
        left -= n;
    }
    return out + "0\r\n\r\n";
}

}  // namespace

LoopbackServer::LoopbackServer() {
    _listener = BoundLoopbackSocket(_port);
    if (listen(_listener, 64) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(_listener);
        throw std::runtime_error("loopback server: listen failed");
    }
    // Started last, as the thread uses the listening socket straight away.
    _acceptor = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    _stopping = true;
    // The listener may be closed only after this join, while nobody polls it any more.
    _acceptor.join();
    close(_listener);
    // No new connections once the acceptor is gone, so the list is stable now.
    for (std::thread& connection : _connections) connection.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackServer::Targets() const {
    std::lock_guard lock(_mutex);
    // Returns a copy made under the lock, as connection threads may still be adding targets.
    return _targets;
}

void LoopbackServer::AcceptLoop() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // Waits with a time limit instead of blocking in accept, which would keep the destructor's
        // join from returning.
        if (poll(&waiting, 1, kWaitStepMs) <= 0) continue;
        int socket = accept(_listener, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, socket] { Serve(socket); });
    }
}

void LoopbackServer::Serve(int socket) {
    std::string target;
    if (ReadRequest(socket, target)) {
        {
            std::lock_guard lock(_mutex);
            // Recorded before the answer goes out, so a test that has its reply also finds the
            // target in Targets().
            _targets.push_back(target);
        }
        // A proxy request names the whole URL; the path alone picks the behaviour.
        size_t scheme = target.find("://");
        size_t pathStart = scheme == std::string::npos ? 0 : target.find('/', scheme + 3);
        Answer(socket, pathStart == std::string::npos ? "/" : target.substr(pathStart));
    }
    close(socket);
}

bool LoopbackServer::ReadRequest(int socket, std::string& target) {
    std::string head;
    char buffer[4096];
    // The head may arrive in several pieces, so they are collected until the blank line that ends
    // it.
    while (!_stopping && head.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, kWaitStepMs) <= 0) continue;
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        head.append(buffer, static_cast<size_t>(n));
    }
    size_t firstSpace = head.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search fails as well; the check below
    // catches both. "GET /echo/a HTTP/1.1" yields "/echo/a".
    size_t secondSpace = head.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) return false;
    target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    return true;
}

void LoopbackServer::Answer(int socket, const std::string& path) {
    if (StartsWith(path, "/echo/")) {
        SendAll(socket, Reply("200 OK", path.substr(6)));
    } else if (StartsWith(path, "/bytes/")) {
        SendAll(socket, Reply("200 OK", std::string(NumberAfter(path, "/bytes/"), 'b')));
    } else if (StartsWith(path, "/chunked/")) {
        SendAll(socket, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                            ChunkedBody(NumberAfter(path, "/chunked/")));
    } else if (path == "/slow") {
        DripBody(socket);
    } else if (path == "/silent") {
        WaitForHangUp(socket);
    } else if (path == "/truncated") {
        // Promises 100 bytes but sends 10; Serve then closes the connection, so the client sees
        // the body break off.
        SendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n0123456789");
    } else if (path == "/bad-status") {
        SendAll(socket, "HTTP/1.1 OK-ish\r\nContent-Length: 2\r\n\r\nok");
    } else if (path == "/not-http") {
        SendAll(socket, "hello, this is not a web server\r\n");
    } else if (StartsWith(path, "/redirect/")) {
        // The number counts the redirects still to come: /redirect/2 leads to /redirect/1, then
        // /redirect/0, which answers 200.
        size_t left = NumberAfter(path, "/redirect/");
        if (left == 0) SendAll(socket, Reply("200 OK", "arrived"));
        else SendAll(socket, Reply("302 Found", {}, "Location: /redirect/" + std::to_string(left - 1) + "\r\n"));
    } else if (path == "/redirect-to-file") {
        SendAll(socket, Reply("302 Found", {}, "Location: file:///etc/hostname\r\n"));
    } else {
        SendAll(socket, Reply("404 Not Found", "no such page"));
    }
}

void LoopbackServer::WaitForHangUp(int socket) {
    char buffer[256];
    while (!_stopping) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, kWaitStepMs) <= 0) continue;
        // Whatever the client still sends is read and dropped. Only a closed or failed connection
        // counts as a hang-up, not the server's own stop.
        if (recv(socket, buffer, sizeof buffer, 0) <= 0) {
            ++_hangUps;
            return;
        }
    }
}

// One byte every 100 ms makes the full body take about 100 seconds, so a client sees steady but
// very slow progress. A hang-up shows only when a send fails, which can be a byte or more after
// the client has left.
void LoopbackServer::DripBody(int socket) {
    constexpr int kBodyBytes = 1000;
    SendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBodyBytes) + "\r\n\r\n");
    for (int sent = 0; sent < kBodyBytes && !_stopping; ++sent) {
        if (send(socket, "d", 1, MSG_NOSIGNAL) != 1) {
            ++_hangUps;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// The port is bound but never listened on, so connections to it are refused. Holding the socket
// keeps other programs from taking the port meanwhile.
ClosedPort::ClosedPort() { _socket = BoundLoopbackSocket(_port); }

ClosedPort::~ClosedPort() { close(_socket); }

}  // namespace lt::test
