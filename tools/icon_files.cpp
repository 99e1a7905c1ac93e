#include "icon_files.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace icon_files {
namespace {

std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const char c : bytes) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out += type;
    out += data;
    appendBigEndian(out, crc32(out, typeAt));
}

// A zlib stream of stored (uncompressed) deflate blocks: an icon is small, and this needs no library.
std::string zlibStored(const std::string& raw) {
    std::string out{"\x78\x01", 2};
    constexpr std::size_t kBlock = 65535;
    std::size_t at = 0;
    do {
        const std::size_t size = std::min(kBlock, raw.size() - at);
        const bool last = at + size == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(size & 0xFF);
        out += static_cast<char>(size >> 8);
        out += static_cast<char>(~size & 0xFF);
        out += static_cast<char>((~size >> 8) & 0xFF);
        out.append(raw, at, size);
        at += size;
    } while (at < raw.size());
    appendBigEndian(out, adler32(raw));
    return out;
}

std::string hexColour(const platform::Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

const platform::Color& pixelAt(const platform::Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
}

} // namespace

std::string png(const platform::Bitmap& bitmap, int scale) {
    const int width = bitmap.width * scale;
    const int height = bitmap.height * scale;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height * (1 + width * 3)));
    for (int y = 0; y < height; ++y) {
        raw += '\0'; // filter type "none"
        for (int x = 0; x < width; ++x) {
            const platform::Color& c = pixelAt(bitmap, x / scale, y / scale);
            raw += static_cast<char>(c.r);
            raw += static_cast<char>(c.g);
            raw += static_cast<char>(c.b);
        }
    }
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += std::string{"\x08\x02\x00\x00\x00", 5}; // 8 bits, RGB, deflate, no filter choice, no interlace

    std::string out{"\x89PNG\r\n\x1a\n", 8};
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", zlibStored(raw));
    appendChunk(out, "IEND", {});
    return out;
}

std::string svg(const platform::Bitmap& bitmap) {
    const std::string w = std::to_string(bitmap.width);
    const std::string h = std::to_string(bitmap.height);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                      "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < bitmap.height; ++y) {
        int x = 0;
        while (x < bitmap.width) {
            const platform::Color& colour = pixelAt(bitmap, x, y);
            int run = 1;
            while (x + run < bitmap.width && pixelAt(bitmap, x + run, y) == colour)
                ++run;
            out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                   std::to_string(run) + "\" height=\"1\" fill=\"" + hexColour(colour) + "\"/>\n";
            x += run;
        }
    }
    out += "</svg>\n";
    return out;
}

} // namespace icon_files
