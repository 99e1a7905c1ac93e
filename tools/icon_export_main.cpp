// tickora-icon DIR: writes the program icon as DIR/tickora.svg and DIR/tickora-N.png (N = 32, 64, 128, 256).

#include "icon_files.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode stops platforms that translate newlines from altering PNG bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing first makes a failed write of buffered bytes show up in the result; a file that
    // could not be opened also yields false.
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tickora-icon DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const auto& design = icon_files::programIconDesign();
    bool ok = writeFile(dir / "tickora.svg", icon_files::svg(design, icon_files::kDesignSize));
    // The write stands left of && so that every size is still attempted after an earlier failure.
    for (const int size : {32, 64, 128, 256})
        ok = writeFile(dir / ("tickora-" + std::to_string(size) + ".png"),
                       icon_files::png(design, icon_files::kDesignSize, size)) &&
             ok;
    if (!ok)
        std::cerr << "tickora-icon: cannot write into " << dir.string() << '\n';
    // Exit code 1 means a failed write, 2 a wrong call.
    return ok ? 0 : 1;
}
