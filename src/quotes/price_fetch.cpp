/*
 * Turns the quote sources of positions into stored prices. fetchPrices makes one job per position,
 * collects the jobs' addresses in Requests, fetches them, adds the ECB's longer file where days
 * are missing, reads the answers into histories and plans the changes, which are committed
 * together at the end. The state in each PositionFetch steers this: later steps take up just the
 * positions still in `fetching`, so a failed one drops out without stopping the rest.
 * tryQuoteSource takes the same way through parsing, fetching and reading for a single source, but
 * plans and stores nothing.
 */
#include "quotes/price_fetch.h"

#include "core/cp1252.h"
#include "core/number_format.h"
#include "exchange/csv_values.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "quotes/answer_reading.h"
#include "quotes/ecb_rates.h"
#include "quotes/quote_source.h"
#include "quotes/source_list.h"
#include "quotes/store_plan.h"

#include <algorithm>

namespace quotes {
namespace {

using platform::HttpAnswer;
using State = PositionFetch::State;
// Marks a request that was not made; it must never be passed to Requests::answer, which does not
// check its index.
constexpr std::size_t kNoRequest = static_cast<std::size_t>(-1);

// Each address is fetched once, however many positions ask for it.
class Requests {
public:
    // Returns the index under which answer() later gives the result. Addresses are only appended,
    // so an index stays valid across runs. The comparison is of the exact text, after placeholders
    // have been filled in.
    std::size_t add(std::string address) {
        const auto found = std::ranges::find(addresses_, address);
        if (found != addresses_.end())
            return static_cast<std::size_t>(found - addresses_.begin());
        addresses_.push_back(std::move(address));
        return addresses_.size() - 1;
    }
    // Fetches the addresses added since the last run.
    void run(platform::HttpClient& client, const platform::HttpLimits& limits,
             const std::function<void(std::size_t)>& answered, const std::function<bool()>& keepGoing) {
        // One answer slot exists per address already run, so the old count is where the new
        // addresses start. With 3 answers present and a fourth address added, `first` is 3 and the
        // client's index 0 lands in slot 3.
        const std::size_t first = answers_.size();
        answers_.resize(addresses_.size());
        // The client works on a view of `addresses_`, so no address may be added while this call
        // runs. Addresses whose answer never comes, as after a cancel, keep a default answer.
        client.fetch(std::span(addresses_).subspan(first), limits,
                     [&](std::size_t index, HttpAnswer answer) {
                         answers_[first + index] = std::move(answer);
                         answered(first + index);
                     },
                     keepGoing);
    }
    // Valid only after a run that covered the request; before that the slot does not exist.
    const HttpAnswer& answer(std::size_t request) const { return answers_[request]; }

private:
    std::vector<std::string> addresses_;
    std::vector<HttpAnswer> answers_;
};

// What a position asks for.
struct Job {
    // Empty when the text could not be parsed; such a job has no request either, and its position
    // is already failed.
    std::optional<QuoteSource> source;
    // The first day asked for: it fills the placeholders of an address and decides whether the
    // ECB's daily file is enough.
    core::CalendarDay from;
    std::size_t request = kNoRequest; // the ECB's daily file or the position's address
    std::size_t history = kNoRequest; // the ECB's file of 90 days, when older days are missing
};

// The text for an outcome other than ok; for ok it is empty, so callers test the outcome first.
std::string transportFault(const HttpAnswer& answer, const platform::HttpLimits& limits) {
    switch (answer.outcome) {
    case HttpAnswer::Outcome::ok:
        break;
    case HttpAnswer::Outcome::httpError:
        return "Die Quelle antwortet mit dem Status " + std::to_string(answer.status) + ".";
    case HttpAnswer::Outcome::timedOut:
        // Rounded up, so that a limit below one second does not read as 0: 1500 gives 2, and 2000
        // stays 2.
        return "Die Quelle hat nicht innerhalb von " + std::to_string((limits.timeout.count() + 999) / 1000) +
               " Sekunden geantwortet.";
    case HttpAnswer::Outcome::tooLarge:
        return "Die Antwort ist größer als " + std::to_string(limits.maxBytes / (1024 * 1024)) + " MB.";
    case HttpAnswer::Outcome::unreachable:
        return "Die Quelle ist nicht zu erreichen (" + answer.detail + ").";
    case HttpAnswer::Outcome::insecure:
        return "Das Zertifikat der Quelle ist nicht vertrauenswürdig.";
    case HttpAnswer::Outcome::failed:
        return "Der Abruf ist gescheitert (" + answer.detail + ").";
    case HttpAnswer::Outcome::cancelled:
        return "Der Abruf wurde abgebrochen.";
    }
    return {};
}

// The fault of an answer that holds no file, or nothing.
std::optional<std::string> answerFault(const HttpAnswer& answer, const platform::HttpLimits& limits) {
    // The body is looked at only when the transfer itself succeeded.
    if (answer.outcome != HttpAnswer::Outcome::ok)
        return transportFault(answer, limits);
    return refusedAnswer(answer.body, answer.contentType);
}

// The ECB days of an answer, appended; the fault when it holds none.
std::optional<std::string> appendEcbDays(const HttpAnswer& answer, const platform::HttpLimits& limits,
                                         std::vector<EcbDay>& days) {
    // `days` is changed only after the answer has been parsed, so a fault leaves it as it was.
    if (auto fault = answerFault(answer, limits))
        return fault;
    auto parsed = parseEcbRates(answer.body);
    if (!parsed)
        return "Die Antwort ist keine Kursliste der EZB.";
    days.insert(days.end(), parsed->begin(), parsed->end());
    return std::nullopt;
}

// The prices a job's answers hold.
History historyOf(const Job& job, std::string_view position, const Requests& requests,
                  const platform::HttpLimits& limits) {
    // Needs a job with a parsed source whose requests have been run. A fault comes back in
    // `history.fault`, and callers test that before they use the prices.
    History history;
    if (job.source->kind == QuoteSource::Kind::address) {
        const HttpAnswer& answer = requests.answer(job.request);
        if (auto fault = answerFault(answer, limits)) {
            history.fault = std::move(*fault);
            return history;
        }
        history = readCsvHistory(answer.body, position);
        if (!history.fault.empty())
            history.fault = "Die Antwort ist keine lesbare Kursliste: " + history.fault;
        return history;
    }
    std::vector<EcbDay> days;
    // Both files count: a fault in either one fails the position, even if the other was readable.
    // A day that is in both files enters `days` twice.
    for (const std::size_t request : {job.request, job.history}) {
        if (request == kNoRequest)
            continue;
        if (auto fault = appendEcbDays(requests.answer(request), limits, days)) {
            history.fault = std::move(*fault);
            return history;
        }
    }
    return ecbHistory(days, *job.source);
}

// Days after `today` are passed over, and the prices need not be sorted. Of two prices for the
// same day the first one stays, and the result is empty when no day qualifies.
std::optional<DayPrice> newest(const std::vector<DayPrice>& prices, const core::CalendarDay& today) {
    std::optional<DayPrice> latest;
    for (const DayPrice& price : prices)
        if (price.day <= today && (!latest || price.day > latest->day))
            latest = price;
    return latest;
}

// Cuts at the first NUL, or takes the whole field when it has none, and then drops the padding
// blanks at the end.
std::string trimmedName(const positions::PositionRecord& record) {
    std::string name(record.name.data(), std::ranges::find(record.name, '\0') - record.name.begin());
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

// The earliest day an ECB daily file holds; today when it holds none.
core::CalendarDay dailyDay(const HttpAnswer& answer, const core::CalendarDay& today) {
    const auto days = parseEcbRates(answer.body);
    if (!days)
        return today;
    // Starting from `today` means that the result is never later than today, even if the file were
    // dated ahead.
    core::CalendarDay first = today;
    for (const EcbDay& day : *days)
        first = std::min(first, day.day);
    return first;
}

} // namespace

core::CalendarDay clockDay(const platform::Clock& clock) {
    const platform::Date today = clock.today();
    return {static_cast<std::int16_t>(today.day), static_cast<std::int16_t>(today.month),
            static_cast<std::int16_t>(today.year)};
}

std::vector<PositionFetch> positionsWithSources(const core::DataDir& dir, core::FileStatus& status) {
    std::vector<positions::PositionRecord> records;
    status = positions::readPositions(dir, records);
    // No position file means no positions, which is not an error.
    if (status == core::FileStatus::notFound)
        status = core::FileStatus::ok;
    std::vector<SourceLine> lines;
    // A missing profile is accepted too; another profile error replaces the status of the position
    // file. The list is still built from whatever could be read, so callers have to look at
    // `status`.
    if (const core::FileStatus profile = readSourceLines(dir, lines);
        profile != core::FileStatus::ok && profile != core::FileStatus::notFound)
        status = profile;
    std::vector<PositionFetch> positions;
    for (const positions::PositionRecord& record : records) {
        PositionFetch position;
        position.name = trimmedName(record);
        position.source = sourceOf(lines, position.name);
        position.priceFile = positions::priceFileName(record);
        if (!position.source.empty())
            positions.push_back(std::move(position));
    }
    return positions;
}

FetchResult fetchPrices(const core::DataDir& dir, platform::HttpClient& client, std::vector<PositionFetch>& positions,
                        const FetchOptions& options, const std::function<void(std::size_t)>& changed,
                        const std::function<bool()>& keepGoing) {
    FetchResult result;
    // State and reason are set before `changed` is called, so the callback sees the position
    // complete.
    const auto fail = [&](std::size_t i, std::string reason) {
        positions[i].state = State::failed;
        positions[i].reason = std::move(reason);
        changed(i);
    };
    Requests requests;
    // jobs[i] belongs to positions[i] throughout; failed positions keep their place so that the
    // indices stay aligned.
    std::vector<Job> jobs(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        std::string reason;
        Job& job = jobs[i];
        job.source = parseQuoteSource(positions[i].source, reason);
        if (!job.source) {
            fail(i, "Die Kursquelle ist ungültig: " + reason);
            continue;
        }
        core::FileStatus status = core::FileStatus::ok;
        // A price file that does not exist yet is normal for a new position. One that exists but
        // cannot be read fails the position before anything is fetched for it.
        const auto last = lastStoredDay(dir, positions[i].priceFile, status);
        if (status != core::FileStatus::ok && status != core::FileStatus::notFound) {
            fail(i, "Die Kursdatei " + core::toUtf8(positions[i].priceFile) + " ist nicht zu lesen.");
            continue;
        }
        job.from = firstMissingDay(last, options.today);
        // All ECB positions share the one request for the daily file. Two positions with the same
        // address share theirs only if the expanded texts agree, so different first days in a
        // placeholder lead to two requests.
        job.request = job.source->kind == QuoteSource::Kind::ecb
                          ? requests.add(ecbFileAddress(kEcbDailyFile))
                          : requests.add(expandPlaceholders(job.source->address, job.from, options.today));
        positions[i].state = State::fetching;
        changed(i);
    }
    bool going = true;
    // Remembers the first false: after that `keepGoing` is not asked again, and the steps below
    // see the cancel in `going`.
    const auto stillGoing = [&] { return going && (going = keepGoing()); };
    requests.run(client, options.limits, [](std::size_t) {}, stillGoing);
    // Days before the daily file's day come from the file of 90 days.
    for (std::size_t i = 0; going && i < positions.size(); ++i) {
        Job& job = jobs[i];
        // The state is tested first because a failed job may have neither a source nor a request
        // to look at.
        if (positions[i].state == State::fetching && job.source->kind == QuoteSource::Kind::ecb &&
            requests.answer(job.request).outcome == HttpAnswer::Outcome::ok &&
            job.from < dailyDay(requests.answer(job.request), options.today))
            job.history = requests.add(ecbFileAddress(kEcbNinetyDaysFile));
    }
    if (going)
        requests.run(client, options.limits, [](std::size_t) {}, stillGoing);
    // The last point at which a cancel counts; from here on the answers are read and stored
    // without asking again.
    if (!going) {
        result.cancelled = true;
        // Positions that had already failed keep their state and reason. `stored` stays ok, so
        // callers must look at `cancelled` to know that nothing was written.
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (positions[i].state == State::fetching) {
                positions[i].state = State::cancelled;
                changed(i);
            }
        result.answered = false;
        return result;
    }

    std::vector<FilePlan> plans;
    // The position index for each entry of `plans`, needed to report the outcome of the common
    // write.
    std::vector<std::size_t> planned;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        PositionFetch& position = positions[i];
        if (position.state != State::fetching)
            continue;
        const History history = historyOf(jobs[i], position.name, requests, options.limits);
        if (!history.fault.empty()) {
            fail(i, history.fault);
            continue;
        }
        // Set before planning, so a position without new prices also carries the newest day of its
        // answer.
        position.latest = newest(history.prices, options.today);
        std::string fault;
        auto plan = planPriceFile(dir, position.priceFile, history.prices, options.today, options.replace, fault);
        if (!plan) {
            fail(i, fault);
            continue;
        }
        position.added = plan->added;
        position.replaced = plan->replaced;
        // A plan that changes nothing is left out, so it takes no part in the write.
        if (plan->added + plan->replaced == 0) {
            position.state = State::nothingNew;
            changed(i);
            continue;
        }
        plans.push_back(std::move(*plan));
        planned.push_back(i);
    }
    // One call for all plans, so the positions in `planned` succeed or fail together. After a
    // failure their `added` and `replaced` still hold the planned counts; these mean stored prices
    // only in the state `stored`.
    result.stored = commitPlans(dir, plans);
    for (const std::size_t i : planned) {
        if (result.stored == core::FileStatus::ok) {
            positions[i].state = State::stored;
            changed(i);
        } else {
            fail(i, "Die Kursdateien konnten nicht geschrieben werden; es wurde nichts gespeichert.");
        }
    }
    // Judged by the final states, so an invalid source or a failed write counts here as well as a
    // missing answer. An empty list gives true.
    result.answered = std::ranges::none_of(positions, [](const PositionFetch& p) { return p.state == State::failed; });
    return result;
}

std::optional<DayPrice> tryQuoteSource(platform::HttpClient& client, std::string_view position,
                                       std::string_view source, const core::CalendarDay& today,
                                       const platform::HttpLimits& limits, std::string& fault) {
    std::string reason;
    Job job;
    job.source = parseQuoteSource(source, reason);
    if (!job.source) {
        fault = "Die Kursquelle ist ungültig: " + reason;
        return std::nullopt;
    }
    Requests requests;
    // No stored day is passed, so an address is asked for the days a position without any prices
    // would need. For the ECB the daily file alone is fetched.
    job.request = job.source->kind == QuoteSource::Kind::ecb
                      ? requests.add(ecbFileAddress(kEcbDailyFile))
                      : requests.add(expandPlaceholders(job.source->address, firstMissingDay({}, today), today));
    // Cannot be cancelled: the call returns when the client is done, within `limits`.
    requests.run(client, limits, [](std::size_t) {}, [] { return true; });
    const History history = historyOf(job, position, requests, limits);
    const auto latest = newest(history.prices, today);
    // A fault in reading goes before the lack of a price up to today; on success `fault` is
    // emptied.
    fault = !history.fault.empty() ? history.fault : latest ? "" : "Die Antwort enthält keinen Kurs bis heute.";
    return history.fault.empty() ? latest : std::nullopt;
}

std::string dayPriceText(const DayPrice& price) {
    std::string text = exchange::dottedDay(price.day) + ": ";
    // Prices are whole hundredths: 96 becomes 0.96.
    core::formatPrice(static_cast<double>(price.hundredths) / 100.0, text, core::Padding::none);
    return text;
}

std::string stateText(const PositionFetch& position) {
    switch (position.state) {
    case State::waiting:
        return "wartet";
    case State::fetching:
        return "wird abgerufen";
    case State::stored: {
        const auto count = [](std::size_t n, const char* what) {
            return std::to_string(n) + (n == 1 ? " Kurs " : " Kurse ") + what;
        };
        // At least one of the two counts is above zero in this state. With 3 added and 1 replaced
        // the text begins "3 Kurse neu, 1 Kurs ersetzt".
        std::string text = position.added > 0 ? count(position.added, "neu") : "";
        if (position.replaced > 0)
            text += (text.empty() ? "" : ", ") + count(position.replaced, "ersetzt");
        return position.latest ? text + ", zuletzt " + dayPriceText(*position.latest) : text;
    }
    case State::nothingNew:
        return "keine neuen Kurse";
    case State::failed:
        return "Fehler: " + position.reason;
    case State::cancelled:
        return "abgebrochen";
    }
    return {};
}

std::string summaryText(const std::vector<PositionFetch>& positions, const FetchResult& result) {
    if (result.cancelled)
        return "Der Abruf wurde abgebrochen; es wurden keine Kurse gespeichert.";
    // After a fetch that was not cancelled each position is stored, without new prices or failed,
    // so the three counts add up to the total.
    const auto count = [&](State state) { return std::ranges::count(positions, state, &PositionFetch::state); };
    return std::to_string(positions.size()) + (positions.size() == 1 ? " Position" : " Positionen") +
           " abgerufen: " + std::to_string(count(State::stored)) + " gespeichert, " +
           std::to_string(count(State::nothingNew)) + " ohne neue Kurse, " + std::to_string(count(State::failed)) +
           " mit Fehler.";
}

} // namespace quotes
