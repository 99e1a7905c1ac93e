/*
 * Fetches a batch of addresses in parallel and blocks in a local event loop until each has been
 * answered through the finished callback. startMore fills the free slots; Qt's signals gather a
 * body in the request's Transfer, and the finished signal turns that into an answer, frees the
 * slot and starts the next request. A timer cuts off late requests and asks the caller whether to
 * go on. Whoever stops a request notes the reason in its Transfer, and answerOf prefers that
 * reason to Qt's own error.
 */
#include "platform/qt/qt_http.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <map>
#include <memory>

namespace platform::qt {
namespace {

using Outcome = HttpAnswer::Outcome;

// One request under way.
struct Transfer {
    // Position in the caller's addresses; answers carry it because requests may finish in another
    // order.
    std::size_t index = 0;
    QElapsedTimer started;
    std::string body;
    std::optional<Outcome> cut; // why the client stopped it
};

// Reached only when the client did not stop the request and no status other than 200 came.
// InsecureRedirectError is what the redirect policy set in fetch raises when https leads to http.
Outcome outcomeOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownNetworkError:
        return Outcome::unreachable;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return Outcome::insecure;
    case QNetworkReply::TimeoutError:
        return Outcome::timedOut;
    case QNetworkReply::OperationCanceledError:
        return Outcome::cancelled;
    default:
        return Outcome::failed;
    }
}

// The order of the checks matters. A request stopped for its size ends in Qt as
// OperationCanceledError, so the noted cut comes first. A 404 is a Qt error too, but leaves here
// as httpError with status 404. A 200 whose connection broke midway goes through outcomeOf, and
// its partial body is dropped.
HttpAnswer answerOf(QNetworkReply& reply, Transfer& transfer) {
    HttpAnswer answer;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.status = status.isValid() ? status.toInt() : 0;
    answer.contentType = reply.header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    if (transfer.cut) {
        answer.outcome = *transfer.cut;
    } else if (answer.status != 0 && answer.status != 200) {
        answer.outcome = Outcome::httpError;
    } else if (reply.error() != QNetworkReply::NoError) {
        answer.outcome = outcomeOf(reply.error());
        answer.detail = reply.errorString().toStdString();
    } else {
        answer.outcome = Outcome::ok;
        answer.body = std::move(transfer.body);
    }
    return answer;
}

// A Qt Network run needs an application object; a run without windows (the command line, a script) gets one
// for the time of the fetch.
std::unique_ptr<QCoreApplication> applicationForFetch() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    // The application object keeps references to argc and argv, so they have to outlive it.
    static int argc = 1;
    static char name[] = "tickorax";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

void QtHttpClient::fetch(std::span<const std::string> addresses, const HttpLimits& limits,
                         const std::function<void(std::size_t, HttpAnswer)>& finished,
                         const std::function<bool()>& keepGoing) {
    if (addresses.empty())
        return;
    // Declared before the manager, the loop and the timer so that it is destroyed after them.
    const auto application = applicationForFetch();
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QEventLoop loop;
    std::map<QNetworkReply*, Transfer> running;
    std::size_t next = 0;
    std::size_t done = 0;
    bool cancelled = false;

    // The reason is noted before abort, because abort can run the finished handler at once. That
    // handler erases the Transfer, so no reference to it may be used after this call. An earlier
    // reason is kept.
    const auto stop = [&](QNetworkReply* reply, Outcome why) {
        Transfer& transfer = running.at(reply);
        if (!transfer.cut)
            transfer.cut = why;
        reply->abort();
    };
    const auto complete = [&](std::size_t index, HttpAnswer answer) {
        finished(index, std::move(answer));
        if (++done == addresses.size())
            loop.quit();
    };
    // A std::function, because the finished handler created inside has to call it again. The
    // handlers hold references to fetch's locals, so they must not run after fetch returns.
    std::function<void()> startMore = [&] {
        while (!cancelled && running.size() < static_cast<std::size_t>(limits.parallel) && next < addresses.size()) {
            QNetworkRequest request(QUrl(QString::fromStdString(addresses[next])));
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
            QNetworkReply* reply = manager.get(request);
            Transfer& transfer = running[reply];
            transfer.index = next++;
            transfer.started.start();
            QObject::connect(reply, &QNetworkReply::metaDataChanged, [&, reply] {
                // Stops an oversized answer before its body is loaded. Without a declared length
                // only the count in readyRead applies.
                const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
                if (length.isValid() && length.toULongLong() > limits.maxBytes)
                    stop(reply, Outcome::tooLarge);
            });
            QObject::connect(reply, &QNetworkReply::readyRead, [&, reply] {
                Transfer& t = running.at(reply);
                if (t.cut)
                    return;
                const QByteArray bytes = reply->readAll();
                // With maxBytes 1000 and 900 bytes held, 100 more still fit and 101 stop the
                // request.
                if (t.body.size() + static_cast<std::size_t>(bytes.size()) > limits.maxBytes)
                    stop(reply, Outcome::tooLarge);
                else
                    t.body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            });
            QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
                auto found = running.find(reply);
                if (found == running.end())
                    return;
                if (!found->second.cut && reply->bytesAvailable() > 0) {
                    const QByteArray rest = reply->readAll();
                    // The reply has already ended, so noting the reason is enough and no abort is
                    // needed.
                    if (found->second.body.size() + static_cast<std::size_t>(rest.size()) > limits.maxBytes)
                        found->second.cut = Outcome::tooLarge;
                    else
                        found->second.body.append(rest.constData(), static_cast<std::size_t>(rest.size()));
                }
                HttpAnswer answer = answerOf(*reply, found->second);
                // Copied out first, since erase destroys the Transfer. The reply itself is deleted
                // later because its own signal is still running.
                const std::size_t index = found->second.index;
                running.erase(found);
                reply->deleteLater();
                startMore();
                complete(index, std::move(answer));
            });
        }
    };

    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Stopping a reply can erase it from running and start another, so the late ones are
        // collected first and looked up again before each stop.
        std::vector<QNetworkReply*> late;
        // The age counts from the start of the request, not from the last data, so a slow but
        // steady download is cut off too.
        for (auto& [reply, transfer] : running)
            if (transfer.started.elapsed() > limits.timeout.count())
                late.push_back(reply);
        for (QNetworkReply* reply : late)
            if (running.contains(reply))
                stop(reply, Outcome::timedOut);
        if (cancelled || keepGoing())
            return;
        // Set before the aborts, so that the finished handlers they run start no new requests.
        // keepGoing is not asked again after this.
        cancelled = true;
        std::vector<QNetworkReply*> all;
        for (auto& entry : running)
            all.push_back(entry.first);
        for (QNetworkReply* reply : all)
            if (running.contains(reply))
                stop(reply, Outcome::cancelled);
        // Addresses that were never started get their answer here; without it done would not reach
        // the total and the loop would not quit.
        while (next < addresses.size()) {
            HttpAnswer answer;
            answer.outcome = Outcome::cancelled;
            complete(next++, std::move(answer));
        }
    });
    watch.start();
    startMore();
    // A quit before exec has no effect, so the loop is entered only while answers are outstanding.
    if (done < addresses.size())
        loop.exec();
    // Replies deleted later go with the manager.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform::qt
