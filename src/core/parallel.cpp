/*
 * Threads draw indices from one shared counter until it reaches count, so a slow piece holds up
 * only its own thread.
 */
#include "core/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace core {
namespace {

constexpr std::size_t kMaxThreads = 8;

} // namespace

std::size_t threadsFor(std::size_t count) {
    // hardware_concurrency may return 0 when the number is unknown.
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({count, processors, kMaxThreads}));
}

void forEachIndexInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            work(i);
    };
    // Declared after next and drain, so its destructor joins the threads before those go.
    std::vector<std::jthread> helpers;
    // The caller works too: 3 pieces on 16 processors need 2 helpers.
    const std::size_t wanted = threadsFor(count) - 1;
    helpers.reserve(wanted);
    try {
        while (helpers.size() < wanted)
            helpers.emplace_back(drain);
    } catch (const std::system_error&) {
        // fewer helpers than wanted: the ones there are and this thread share the rest
    }
    drain();
}

} // namespace core
