/*
 * Gives a test its own directory below the system's temporary directory, with helpers that move
 * whole files in and out of it by name as raw bytes.
 */
#include "program_directory.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

ProgramDirectory::ProgramDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tickora-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, which afterwards
    // holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary program directory");
    path_ = pattern;
}

ProgramDirectory::~ProgramDirectory() {
    std::error_code ignored;
    // With the error_code a failed removal is not thrown, which in a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ignored);
}

void ProgramDirectory::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ProgramDirectory::read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ProgramDirectory::exists(std::string_view name) const {
    return std::filesystem::exists(file(name));
}

} // namespace testing_support
