// setup-config IN OUT SLOT=VALUE ...
// Writes a copy of the installer IN to OUT with the given slot values (UTF-8 on the command line, stored as
// Windows-1252). A value longer than its slot or with a character Windows-1252 cannot hold, an unknown slot,
// an IN that is no regular file, larger than an installer can be or without exactly one slot block is
// refused with status 1, and OUT is not written then; nor is it when the copy cannot be written whole.

#include "core/atomic_file.h"
#include "core/cp1252.h"
#include "core/failure_cause.h"
#include "core/file_io.h"
#include "setup/slot_block.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Far more than the installer program is; more is no installer, and a device that never ends is not read
// to the end.
constexpr long kMaxInstallerSize = 256L * 1024 * 1024;

int fail(const std::string& message) {
    std::cerr << "setup-config: " << message << '\n';
    return 1;
}

struct Installer {
    std::vector<unsigned char> bytes;
    unsigned mode = 0755;
    std::string problem; // why it cannot be read; empty when read
};

Installer readInstaller(const std::string& in) {
    Installer installer;
    const core::FileHandle file(in, O_RDONLY);
    struct stat info {};
    if (!file.isOpen() || ::fstat(file.fd(), &info) != 0) {
        installer.problem = in + " kann nicht gelesen werden: " + core::lastFailureCause() + ".";
        return installer;
    }
    if (info.st_size > kMaxInstallerSize) {
        installer.problem = in + " ist mit " + std::to_string(info.st_size) +
                            " Bytes zu groß für ein Installationsprogramm (höchstens " +
                            std::to_string(kMaxInstallerSize) + " Bytes).";
        return installer;
    }
    installer.mode = info.st_mode & 07777;
    installer.bytes.resize(static_cast<std::size_t>(info.st_size));
    const long got =
        core::readFully(file.fd(), std::span(reinterpret_cast<char*>(installer.bytes.data()), installer.bytes.size()));
    if (got != info.st_size)
        installer.problem = in + " kann nicht gelesen werden: " +
                            (got < 0 ? core::lastFailureCause() : "die Datei wurde beim Lesen kürzer") + ".";
    return installer;
}

// The value of one SLOT=VALUE argument written into the block; an error text when it is refused.
std::string assign(std::span<unsigned char, setup::kSlotBlockSize> block, std::string_view assignment) {
    const auto equals = assignment.find('=');
    if (equals != 1)
        return "Erwartet wird SLOT=WERT, nicht \"" + std::string(assignment) + "\".";
    const std::string_view typed = assignment.substr(2);
    const auto value = core::toCp1252Exactly(typed);
    if (!value)
        return std::string("Der Wert von Slot ") + assignment[0] + " (\"" + std::string(typed) +
               "\") enthält ein Zeichen, das Windows-1252 nicht darstellen kann.";
    return setup::writeSlotValue(block, assignment[0], *value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Aufruf: setup-config EINGABE AUSGABE SLOT=WERT ...\n";
        return 2;
    }
    const std::string in = argv[1];
    const std::filesystem::path out = argv[2];
    Installer installer = readInstaller(in);
    if (!installer.problem.empty())
        return fail(installer.problem);
    const auto offset = setup::findSlotBlock(installer.bytes);
    if (!offset)
        return fail(in + " enthält keinen eindeutigen Block von Konfigurationsslots.");
    const std::span<unsigned char, setup::kSlotBlockSize> block(installer.bytes.data() + *offset,
                                                                setup::kSlotBlockSize);
    for (int i = 3; i < argc; ++i)
        if (const std::string problem = assign(block, argv[i]); !problem.empty())
            return fail(problem);
    // A scratch file of its own beside OUT, renamed over it: a failed write leaves OUT as it was, even when
    // OUT is IN, and no file that happens to lie there is touched.
    const std::filesystem::path directory = out.parent_path().empty() ? "." : out.parent_path();
    core::ScratchFile scratch{core::DataDir(directory)};
    scratch.write(std::span(reinterpret_cast<const char*>(installer.bytes.data()), installer.bytes.size()));
    scratch.setPermissions(installer.mode);
    if (scratch.commitOver(out) != core::FileStatus::ok)
        return fail(out.string() + " kann nicht geschrieben werden: " + core::lastFailureCause() + ".");
    return 0;
}
