#pragma once
// The outcome of a user action on the model: empty error means the action was carried out.

#include <string>
#include <utility>

namespace platform {

struct ActionResult {
    std::string error;

    bool ok() const { return error.empty(); }
    static ActionResult success() { return {}; }
    static ActionResult failure(std::string reason) { return {std::move(reason)}; }
};

} // namespace platform
