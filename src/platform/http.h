#pragma once
// Fetching files over HTTP for the quote sources. The program fetches nothing unless the user starts a
// fetch; the Qt host implements it (platform/qt/qt_http.h), and main installs it.

#include <chrono>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

namespace platform {

struct HttpLimits {
    std::chrono::milliseconds timeout{15'000}; // per request, from its start to its last byte
    std::size_t maxBytes = 5 * 1024 * 1024;    // an answer beyond it is cut off and refused
    int parallel = 4;                          // requests under way at once
};

struct HttpAnswer {
    enum class Outcome {
        ok,          // status 200 and the whole body
        httpError,   // the server answered with another status
        timedOut,    // the request took longer than the time-out
        tooLarge,    // the answer was larger than maxBytes
        unreachable, // no connection: unknown host, refused, network down
        insecure,    // the server's certificate was not trusted
        failed,      // any other fault; `detail` names it
        cancelled,   // the caller stopped the fetch
    };
    Outcome outcome = Outcome::failed;
    int status = 0;
    std::string contentType;
    std::string body;
    std::string detail; // the transport's own words, for the report
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Fetches every address (GET), at most `limits.parallel` at once, and calls `finished(index, answer)` for
    // each as it completes, on the calling thread. `keepGoing` is called at least every 100 ms; when it says
    // false, every request still under way or waiting ends as cancelled. Returns once every address has
    // finished.
    virtual void fetch(std::span<const std::string> addresses, const HttpLimits& limits,
                       const std::function<void(std::size_t, HttpAnswer)>& finished,
                       const std::function<bool()>& keepGoing) = 0;
};

// The client of this run (nullptr: none installed; fetching then fails).
void installHttpClient(HttpClient* client);
HttpClient* httpClient();

} // namespace platform
