#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) that tests start themselves. Every
// request is recorded and answered by the test's handler; one connection at a time, each closed
// after its answer. Without a handler every request gets 200 "ok".

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lt::test {

struct HttpTestRequest {
    std::string method;   // "GET", "POST", ...
    std::string target;   // the path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
    std::string body;     // read by Content-Length

    /// The header's value, empty when absent; `name` in lower case.
    std::string Header(const std::string& name) const;
};

struct HttpTestReply {
    int status = 200;
    std::string body = "ok";
    bool hangUp = false;  // close the connection without answering
};

using HttpTestHandler = std::function<HttpTestReply(const HttpTestRequest&)>;

class HttpTestServer {
public:
    explicit HttpTestServer(HttpTestHandler handler = {});
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::uint16_t Port() const { return _port; }
    /// "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    /// Every request received so far, in order of arrival.
    std::vector<HttpTestRequest> Requests() const;

private:
    void ServeLoop();
    void Serve(int socket);

    HttpTestHandler _handler;
    int _listener = -1;
    std::uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<HttpTestRequest> _requests;
    std::thread _thread;
};

}  // namespace lt::test
