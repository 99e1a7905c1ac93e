// tickora-icon DIR: writes the program icon as DIR/tickora.svg and DIR/tickora-N.png (N = 32, 64, 128, 256).

#include "icon_files.h"
#include "resources/bitmaps.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tickora-icon DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const platform::Bitmap& icon = resources::programIcon();
    bool ok = writeFile(dir / "tickora.svg", icon_files::svg(icon));
    for (const int scale : {1, 2, 4, 8})
        ok =
            writeFile(dir / ("tickora-" + std::to_string(icon.width * scale) + ".png"), icon_files::png(icon, scale)) &&
            ok;
    if (!ok)
        std::cerr << "tickora-icon: cannot write into " << dir.string() << '\n';
    return ok ? 0 : 1;
}
