/*
 * Starts programs through ChildProcess for hosts that don't override startProgram().
 */
#include "platform/host.h"

namespace platform {

std::optional<ChildProcess> Host::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    return ChildProcess::start(program, arguments);
}

} // namespace platform
