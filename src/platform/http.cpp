/*
 * Keeps one process-wide pointer to the HTTP client, without owning it.
 */
#include "platform/http.h"

namespace platform {
namespace {
HttpClient* installed = nullptr;
}

void installHttpClient(HttpClient* client) {
    installed = client;
}

HttpClient* httpClient() {
    return installed;
}

} // namespace platform
