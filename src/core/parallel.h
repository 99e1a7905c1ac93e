#pragma once
// Spreads independent pieces of work (one file each, say) over a few threads. Reading the price files of
// every position costs as much in the kernel's copy as in our pass over the bytes; both share out.

#include <cstddef>
#include <functional>

namespace core {

// Calls `work(i)` once for every i in [0, count) and returns when all calls are done. The calls run on up to
// `threadsFor(count)` threads, the calling one included, in no particular order; `work` must not share
// mutable state between indices. Without threads (none to be had) everything runs on the calling thread.
void forEachIndexInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// How many threads a call over `count` pieces uses: at most one per piece and per processor, at most 8.
std::size_t threadsFor(std::size_t count);

} // namespace core
