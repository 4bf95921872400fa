#pragma once
// An HTTP server on 127.0.0.1 (an ephemeral port) whose answers a fault test scripts per path:
// a whole answer, a slow one, none at all, one cut short, or bytes that are not HTTP. Paths
// nobody scripted answer 404; a posted body is read whole first. One thread per connection; the
// destructor ends every connection.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lt::test {

enum class FaultKind {
    Whole,      // the status and the body
    Slow,       // the status, then the body a byte at a time (dripMs apart)
    Hang,       // reads the request and never answers
    Truncated,  // promises more body than it sends, then closes
    NotHttp,    // the body alone, without a status line
};

struct FaultAnswer {
    FaultKind kind = FaultKind::Whole;
    int status = 200;
    std::string body;
    int dripMs = 50;
};

class FaultServer {
public:
    FaultServer();
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    /// How `path` answers from the next request on.
    void Script(const std::string& path, FaultAnswer answer);
    std::string Url(const std::string& path) const;

    /// Requests received for `path` so far.
    int Requests(const std::string& path) const;
    /// The bodies posted to `path`, in order of arrival.
    std::vector<std::string> Bodies(const std::string& path) const;
    /// Connections accepted and not yet finished (a hanging or dripping answer stays open).
    int OpenConnections() const { return _open; }

private:
    void AcceptLoop();
    void Serve(int socket);
    /// Reads into `into` until `done`; false when the client went away or the server stops.
    bool Receive(int socket, std::string& into, const std::function<bool()>& done);
    void Answer(int socket, const FaultAnswer& answer);
    /// Sleeps up to `ms`; false once the server is stopping.
    bool Pause(int ms);

    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _open{0};
    mutable std::mutex _mutex;
    std::condition_variable _stop;
    std::map<std::string, FaultAnswer> _answers;
    std::map<std::string, int> _requests;
    std::map<std::string, std::vector<std::string>> _bodies;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};

/// A port on 127.0.0.1 that is bound but never listens: connecting to it is refused.
class RefusedPort {
public:
    RefusedPort();
    ~RefusedPort();
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    std::string Url(const std::string& path) const;

private:
    int _socket = -1;
    std::uint16_t _port = 0;
};

}  // namespace lt::test
