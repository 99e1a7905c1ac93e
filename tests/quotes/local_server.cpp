/*
 * Answers HTTP requests on a free loopback port with one accepting thread and one more thread per
 * connection. acceptLoop() hands each connection to handle(), which reads the request head,
 * records the target, looks up the answer by path and lets answer() send it. The mutex guards the
 * answers and the recorded requests, while the counters and the stop flag are atomic. The
 * destructor wakes the accepting thread through a pipe and joins all threads before it closes the
 * descriptors.
 */
#include "local_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace testing_support {
namespace {

// send() may take only part of the bytes, so the rest is tried again. MSG_NOSIGNAL turns a client
// that hung up into a false result; without it SIGPIPE would end the test process.
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one and test runs side by side do not collide;
    // getsockname() then tells which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(stopPipe_) != 0)
        throw std::runtime_error("the local HTTP server cannot listen");
    port_ = ntohs(address.sin_port);
    // The thread starts last, because it uses the socket and the pipe at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag comes first, so that endless and huge answers under way end and their threads can
    // be joined.
    stopping_ = true;
    [[maybe_unused]] const ssize_t written = ::write(stopPipe_[1], "x", 1);
    // The accepting thread is joined before the handlers, since it alone adds to handlers_ and the
    // loop below must not run while the vector grows.
    acceptor_.join();
    for (std::thread& handler : handlers_)
        handler.join();
    ::close(listenFd_);
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

void LocalHttpServer::serve(const std::string& path, ServedAnswer answer) {
    const std::lock_guard lock(mutex_);
    // A second call for the same path replaces the answer, which lets a test change a source
    // between two fetches.
    answers_[path] = std::move(answer);
}

std::string LocalHttpServer::address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LocalHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::acceptLoop() {
    for (;;) {
        // The read end of the pipe is polled along with the socket; with no time-out, a byte in it
        // is what ends the wait.
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0)
            return;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd >= 0)
            handlers_.emplace_back([this, fd] { handle(fd); });
    }
}

void LocalHttpServer::handle(int fd) {
    std::string request;
    char buffer[4096];
    // The head ends with an empty line and may arrive in several pieces. A request body is not
    // waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            ::close(fd);
            return;
        }
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const auto space = request.find(' ');
    // From "GET /alpha.csv?von=1 HTTP/1.1" the target is "/alpha.csv?von=1" and the path
    // "/alpha.csv".
    const std::string target = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
    const std::string path = target.substr(0, target.find('?'));
    ServedAnswer served;
    served.status = 404;
    served.contentType = "text/html";
    served.body = "<html><body>Not found</body></html>";
    {
        const std::lock_guard lock(mutex_);
        // Recorded before the lookup, so requests that end in 404 are listed too.
        requests_.push_back(target);
        if (const auto found = answers_.find(path); found != answers_.end())
            served = found->second;
    }
    const int now = ++open_;
    // Raises the peak without losing a higher value set by another thread: a failed exchange
    // reloads `peak`, and the loop ends once it is no longer below `now`.
    for (int peak = peak_; now > peak && !peak_.compare_exchange_weak(peak, now);) {
    }
    answer(fd, served);
    --open_;
    ::close(fd);
}

void LocalHttpServer::answer(int fd, const ServedAnswer& served) {
    // The delay falls between the counting up and down of open_, so waiting requests count as
    // under way.
    std::this_thread::sleep_for(served.delay);
    std::string head = "HTTP/1.1 " + std::to_string(served.status) + " " + reasonOf(served.status) +
                       "\r\nContent-Type: " + served.contentType + "\r\nConnection: close\r\n";
    switch (served.kind) {
    case ServedAnswer::Kind::whole:
        sendAll(fd, head + "Content-Length: " + std::to_string(served.body.size()) + "\r\n\r\n" + served.body);
        return;
    case ServedAnswer::Kind::endless:
        // Without a length the body lasts until the connection closes, so the client cannot tell
        // beforehand how much will come.
        if (!sendAll(fd, head + "\r\nDatum;Kurs\r\n"))
            return;
        while (!stopping_ && sendAll(fd, "0"))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return;
    case ServedAnswer::Kind::huge: {
        if (!sendAll(fd, head + "\r\nDatum;Kurs\r\n"))
            return;
        std::string lines;
        // A line has 18 bytes, so the block ends at 3641 lines or 65538 bytes; 800 such blocks
        // pass the default of 50 MiB.
        while (lines.size() < 64 * 1024)
            lines += "17.12.2026;12,34\r\n";
        for (std::size_t sent = 0; sent < served.hugeBytes && !stopping_; sent += lines.size())
            if (!sendAll(fd, lines))
                return;
        return;
    }
    }
}

} // namespace testing_support
