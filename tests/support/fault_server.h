#pragma once
// The tests' HTTP server on 127.0.0.1 (an ephemeral port). A test scripts answers per path: a
// whole answer, a slow one, none at all, one cut short, or bytes that are not HTTP. Paths nobody
// scripted go to the handler, by default the stock paths below. A posted body is read whole first;
// one thread per connection; the destructor ends every connection.
//
// The stock paths (a proxy's absolute target is answered by its path):
//   /echo/TEXT        200 with body TEXT            /missing (any other) 404 "no such page"
//   /bytes/N          200 with N bytes, sized       /chunked/N           200 with N bytes, chunked
//   /slow             200, then one byte per 100 ms /silent              reads the request, never answers
//   /truncated        promises more body than it sends, then closes
//   /bad-status       a status line without a number
//   /not-http         a reply that is not HTTP at all
//   /redirect/N       N redirects, then 200 "arrived"
//   /redirect-to-file a redirect to a file URL

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lt::test {

enum class FaultKind {
    Whole,      // the status and the body
    Chunked,    // the status and the body, in chunked transfer encoding
    Slow,       // the status, then the body a byte at a time (dripMs apart)
    Hang,       // reads the request and never answers
    Truncated,  // promises more body than it sends, then closes
    NotHttp,    // the body alone, without a status line
};

struct FaultAnswer {
    FaultAnswer(FaultKind kind = FaultKind::Whole, int status = 200, std::string body = {}, int dripMs = 50,
                std::string headers = {})
        : kind(kind), status(status), body(std::move(body)), dripMs(dripMs), headers(std::move(headers)) {}

    FaultKind kind;
    int status;
    std::string body;
    int dripMs;
    std::string headers;  // extra header lines, each ending in "\r\n"
};

struct FaultRequest {
    std::string method;  // "GET", "POST", ...
    std::string target;  // as sent: a proxy is sent the whole URL
    std::string path;    // the target without a proxy's scheme and host
    std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
    std::string body;    // read by Content-Length

    /// The header's value, empty when absent; `name` in lower case.
    std::string Header(const std::string& name) const;
};

using FaultHandler = std::function<FaultAnswer(const FaultRequest&)>;

/// The answers of the stock paths listed above.
FaultAnswer StockAnswer(const FaultRequest& request);

class FaultServer {
public:
    /// `handler` answers every path nobody scripted; it runs on the connections' threads.
    explicit FaultServer(FaultHandler handler = StockAnswer);
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    /// How `path` answers from the next request on.
    void Script(const std::string& path, FaultAnswer answer);
    /// "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;

    /// Every request received so far, in order of arrival.
    std::vector<FaultRequest> Received() const;
    /// Requests received for `path` so far.
    int Requests(const std::string& path) const;
    /// The bodies posted to `path`, in order of arrival.
    std::vector<std::string> Bodies(const std::string& path) const;
    /// Connections accepted and not yet finished (a hanging or dripping answer stays open).
    int OpenConnections() const { return _open; }
    /// Hanging or dripping answers that the client closed before the server was done.
    int HangUps() const { return _hangUps; }

private:
    void AcceptLoop();
    void Serve(int socket);
    /// Reads into `into` until `done`; false when the client went away or the server stops.
    bool Receive(int socket, std::string& into, const std::function<bool()>& done);
    void Answer(int socket, const FaultAnswer& answer);
    /// Sleeps up to `ms`; false once the server is stopping.
    bool Pause(int ms);

    FaultHandler _handler;
    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _open{0};
    std::atomic<int> _hangUps{0};
    mutable std::mutex _mutex;
    std::condition_variable _stop;
    std::map<std::string, FaultAnswer> _answers;
    std::vector<FaultRequest> _received;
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
