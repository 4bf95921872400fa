#pragma once
// A small HTTP server on 127.0.0.1 for the net tests, one thread per connection. The request's
// path picks the behaviour:
//   /echo/TEXT        200 with body TEXT            /missing        404
//   /bytes/N          200 with N bytes, sized       /chunked/N      200 with N bytes, chunked
//   /slow             200, then one byte per 100 ms /silent         reads the request, never answers
//   /truncated        promises 100 bytes, sends 10, closes
//   /bad-status       a status line without a number
//   /not-http         a reply that is not HTTP at all
//   /redirect/N       N redirects, then 200 "arrived"
//   /redirect-to-file a redirect to a file URL

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lt::test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t Port() const { return _port; }
    std::string Url(const std::string& path) const;

    /// Request targets as received, in order of arrival.
    std::vector<std::string> Targets() const;
    /// Connections on /silent or /slow that the client closed before the server was done.
    int HangUps() const { return _hangUps; }

private:
    void AcceptLoop();
    void Serve(int socket);
    bool ReadRequest(int socket, std::string& target);
    void Answer(int socket, const std::string& path);
    void WaitForHangUp(int socket);
    void DripBody(int socket);

    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _hangUps{0};
    mutable std::mutex _mutex;
    std::vector<std::string> _targets;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};

/// A port on 127.0.0.1 that is bound but not listening, so connecting to it is refused.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    std::uint16_t Port() const { return _port; }

private:
    int _socket = -1;
    std::uint16_t _port = 0;
};

}  // namespace lt::test
