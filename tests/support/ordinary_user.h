#pragma once
// Read and write protection must hold for a test even when it runs as root, who may read and write anything:
// the code under test then runs with the rights of the ordinary user "nobody". Tests skip when they run as
// root and cannot change the user.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace testing_support {

inline constexpr uid_t kNobody = 65534;

// For the lifetime of the object the process acts as "nobody" (when it runs as root; an ordinary user
// stays who it is).
class OrdinaryUser {
public:
    OrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(kNobody) == 0) {}
    ~OrdinaryUser() {
        if (switched_ && ::seteuid(0) != 0)
            std::terminate();
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // False when the process is root still: file permissions would not hold.
    bool active() const { return ::geteuid() != 0; }

private:
    bool switched_;
};

// The prefix that runs a shell command as "nobody" when the tests run as root.
inline std::string asOrdinaryUser() {
    return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

// Whether the prefix can work: root may change users and setpriv is there.
inline bool canRunAsOrdinaryUser() {
    return ::geteuid() != 0 || std::system("setpriv --reuid=65534 --regid=65534 --clear-groups true") == 0;
}

// A directory everyone may write in and a file in it everyone may write but nobody but root may read: the
// reader must fail while a careless writer would succeed.
inline void makeUnreadableIn(const std::filesystem::path& directory, const std::filesystem::path& file) {
    ::chmod(directory.c_str(), 0777);
    ::chmod(file.c_str(), 0222);
}

} // namespace testing_support
