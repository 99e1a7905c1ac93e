#pragma once
// A small HTTP server on 127.0.0.1 for the fetch tests, so that no test reaches the internet: each path
// serves a recorded answer, or a fault (a status, an answer that trickles on without end, a huge one).

#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

struct ServedAnswer {
    enum class Kind {
        whole,   // status, content type and body, with its length
        endless, // status 200, then a byte every 20 ms until the client gives up
        huge,    // status 200 and `hugeBytes` bytes of CSV lines, without a length
    };
    Kind kind = Kind::whole;
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body = {};
    std::size_t hugeBytes = 50 * 1024 * 1024;
    std::chrono::milliseconds delay{0}; // before the answer starts
};

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Serves `answer` for requests of `path` (the query is not part of it); other paths get 404.
    void serve(const std::string& path, ServedAnswer answer);
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string address(std::string_view path = "") const;
    // The request targets (path and query) in the order they came.
    std::vector<std::string> requests() const;
    // The most requests that were answered at the same time.
    int peakConnections() const { return peak_; }

private:
    void acceptLoop();
    void handle(int fd);
    void answer(int fd, const ServedAnswer& answer);

    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> open_{0};
    std::atomic<int> peak_{0};
    mutable std::mutex mutex_;
    std::map<std::string, ServedAnswer> answers_;
    std::vector<std::string> requests_;
    std::vector<std::thread> handlers_;
    std::thread acceptor_;
};

} // namespace testing_support
