// setup-config IN OUT SLOT=VALUE ...
// Writes a copy of the installer IN to OUT with the given slot values (UTF-8 on the command line, stored as
// Windows-1252). A value longer than its slot, an unknown slot or an IN without exactly one slot block is
// refused, and OUT is not written then; nor is it when the copy cannot be written whole.

#include "core/cp1252.h"
#include "setup/slot_block.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

int fail(const std::string& message) {
    std::cerr << "setup-config: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Aufruf: setup-config EINGABE AUSGABE SLOT=WERT ...\n";
        return 2;
    }
    const std::string in = argv[1];
    const std::string out = argv[2];
    std::ifstream input(in, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (!input && !input.eof())
        return fail("cannot read " + in);
    const auto offset = setup::findSlotBlock(file);
    if (!offset)
        return fail(in + " holds no single block of configuration slots");
    const std::span<unsigned char, setup::kSlotBlockSize> block(file.data() + *offset, setup::kSlotBlockSize);
    for (int i = 3; i < argc; ++i) {
        const std::string_view assignment = argv[i];
        const auto equals = assignment.find('=');
        if (equals != 1)
            return fail("expected SLOT=VALUE, got '" + std::string(assignment) + "'");
        const std::string value = core::toCp1252(assignment.substr(2));
        if (const std::string problem = setup::writeSlotValue(block, assignment[0], value); !problem.empty())
            return fail(problem);
    }
    // Written beside OUT and renamed over it: a failed write leaves OUT as it was, even when OUT is IN.
    const std::string scratch = out + ".new";
    std::ofstream output(scratch, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    output.close();
    struct stat attributes {};
    if (output && ::stat(in.c_str(), &attributes) == 0)
        ::chmod(scratch.c_str(), attributes.st_mode & 07777);
    if (!output || std::rename(scratch.c_str(), out.c_str()) != 0) {
        std::remove(scratch.c_str());
        return fail("cannot write " + out);
    }
    return 0;
}
