#include "support/fault_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <stdexcept>

namespace lt::test {
namespace {

constexpr int kPollMs = 20;

int BoundLoopbackSocket(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("fault server: socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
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
    for (size_t sent = 0; sent < data.size();) {
        ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string Head(int status, size_t contentLength) {
    return "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Length: " + std::to_string(contentLength) +
           "\r\nConnection: close\r\n\r\n";
}

std::string LoopbackUrl(std::uint16_t port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace

FaultServer::FaultServer() {
    _listener = BoundLoopbackSocket(_port);
    if (listen(_listener, 64) != 0) {
        close(_listener);
        throw std::runtime_error("fault server: listen failed");
    }
    _acceptor = std::thread([this] { AcceptLoop(); });
}

FaultServer::~FaultServer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stop.notify_all();
    _acceptor.join();
    close(_listener);
    for (std::thread& connection : _connections) connection.join();  // no new ones once the acceptor ended
}

void FaultServer::Script(const std::string& path, FaultAnswer answer) {
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(answer);
}

std::string FaultServer::Url(const std::string& path) const { return LoopbackUrl(_port, path); }

int FaultServer::Requests(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _requests.find(path);
    return it == _requests.end() ? 0 : it->second;
}

std::vector<std::string> FaultServer::Bodies(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _bodies.find(path);
    return it == _bodies.end() ? std::vector<std::string>{} : it->second;
}

void FaultServer::AcceptLoop() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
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
    while (!done()) {
        if (_stopping) return false;
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        into.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

void FaultServer::Serve(int socket) {
    std::string request;
    if (!Receive(socket, request, [&] { return request.find("\r\n\r\n") != std::string::npos; })) return;
    const size_t bodyStart = request.find("\r\n\r\n") + 4;
    std::string head = request.substr(0, bodyStart);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A posted body is read whole before the answer, as a real server would.
    size_t length = 0;
    if (size_t at = head.find("\r\ncontent-length:"); at != std::string::npos) length = std::stoul(head.substr(at + 17));
    if (head.find("\r\nexpect: 100-continue") != std::string::npos && !SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n")) return;
    if (!Receive(socket, request, [&] { return request.size() >= bodyStart + length; })) return;

    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    FaultAnswer answer{FaultKind::Whole, 404, "not scripted"};
    {
        std::lock_guard lock(_mutex);
        ++_requests[path];
        if (length > 0) _bodies[path].push_back(request.substr(bodyStart, length));
        if (auto it = _answers.find(path); it != _answers.end()) answer = it->second;
    }
    Answer(socket, answer);
}

void FaultServer::Answer(int socket, const FaultAnswer& answer) {
    switch (answer.kind) {
        case FaultKind::Whole:
            SendAll(socket, Head(answer.status, answer.body.size()) + answer.body);
            return;
        case FaultKind::Slow:
            if (!SendAll(socket, Head(answer.status, answer.body.size()))) return;
            for (char c : answer.body)
                if (!Pause(answer.dripMs) || !SendAll(socket, std::string(1, c))) return;
            return;
        case FaultKind::Hang:
            // Until the client gives up (its time limit) or the server stops.
            for (char byte; !_stopping;) {
                pollfd waiting{socket, POLLIN, 0};
                if (poll(&waiting, 1, kPollMs) > 0 && recv(socket, &byte, 1, 0) <= 0) return;
            }
            return;
        case FaultKind::Truncated:
            SendAll(socket, Head(answer.status, answer.body.size() + 100) + answer.body);
            return;
        case FaultKind::NotHttp:
            SendAll(socket, answer.body);
            return;
    }
}

bool FaultServer::Pause(int ms) {
    std::unique_lock lock(_mutex);
    return !_stop.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping.load(); });
}

RefusedPort::RefusedPort() { _socket = BoundLoopbackSocket(_port); }

RefusedPort::~RefusedPort() { close(_socket); }

std::string RefusedPort::Url(const std::string& path) const { return LoopbackUrl(_port, path); }

}  // namespace lt::test
