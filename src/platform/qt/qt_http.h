#pragma once
// The HTTP client on Qt Network: certificates checked as the system trusts them, the system's proxy
// settings, redirects only to addresses as safe as the first.

#include "platform/http.h"

namespace platform::qt {

class QtHttpClient final : public HttpClient {
public:
    void fetch(std::span<const std::string> addresses, const HttpLimits& limits,
               const std::function<void(std::size_t, HttpAnswer)>& finished,
               const std::function<bool()>& keepGoing) override;
};

} // namespace platform::qt
