/*
 * Renders a list of shapes into the bytes of a PNG or the text of an SVG, entirely in memory. For
 * a PNG, each pixel is sampled on a grid, each sample takes the colour of the topmost shape there,
 * and the finished rows are wrapped in a zlib stream and then in checksummed chunks. The SVG path
 * does no sampling: it writes one element per shape in list order, which gives the same stacking.
 */
#include "icon_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace icon_files {
namespace {

// Checksums the bytes from `from` to the end, one table lookup per byte. The register starts as
// all ones and is inverted at the end, as PNG requires.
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
        // The cast keeps bytes above 127 from counting as negative where char is signed. For the
        // single byte 97, both sums become 98 and the result is 0x00620062.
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
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t typeAt = out.size();
    out += type;
    out += data;
    appendBigEndian(out, crc32(out, typeAt));
}

// A zlib stream of stored (uncompressed) deflate blocks: an icon is small, and this needs no library.
std::string zlibStored(const std::string& raw) {
    std::string out{"\x78\x01", 2};
    // The largest size a stored block's 16-bit length can hold. A 256-pixel icon has 262400 raw
    // bytes, so it takes four full blocks and one of 260.
    constexpr std::size_t kBlock = 65535;
    std::size_t at = 0;
    // The body runs at least once, so empty input still produces the final block a stream needs.
    do {
        const std::size_t size = std::min(kBlock, raw.size() - at);
        const bool last = at + size == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        // Block lengths are little-endian and followed by their complement, unlike the big-endian
        // checksum at the end of the stream.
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

std::string hexColour(const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The radius must not exceed half the shorter side, or std::clamp would get a lower bound above
// its upper one.
bool insideRectangle(const Shape& s, double x, double y) {
    if (x < s.left || x > s.right || y < s.top || y > s.bottom)
        return false;
    // Outside the corner squares the rectangle is plain; inside them only the quarter circle counts.
    const double cx = std::clamp(x, s.left + s.radius, s.right - s.radius);
    const double cy = std::clamp(y, s.top + s.radius, s.bottom - s.radius);
    // With left and top 8 and radius 40, the point (10, 10) clamps to (48, 48); 2888 exceeds 1600,
    // so it is outside. (10, 100) clamps to (48, 100) and 1444 is inside.
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= s.radius * s.radius;
}

double squaredDistanceToSegment(const Vertex& a, const Vertex& b, double x, double y) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    // Position of the nearest point along the segment. Clamping to 0..1 is what rounds the line's
    // ends; two equal points are treated as one dot instead of dividing by zero.
    const double t = length == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0);
    const double px = a.x + t * dx - x, py = a.y + t * dy - y;
    return px * px + py * py;
}

bool insideLine(const Shape& s, double x, double y) {
    // Half the width, squared, to compare with squared distances without a root: width 16 gives
    // 64.
    const double reach = s.width * s.width / 4;
    for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
        if (squaredDistanceToSegment(s.points[i], s.points[i + 1], x, y) <= reach)
            return true;
    return false;
}

// Searches from the end of the list, where the upper shapes are. The pointer refers into `shapes`,
// and null means the sample is transparent.
const Shape* topShapeAt(const std::vector<Shape>& shapes, double x, double y) {
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
        if (it->kind == Shape::Kind::rectangle ? insideRectangle(*it, x, y) : insideLine(*it, x, y))
            return &*it;
    return nullptr;
}

// Premultiplied sums of one pixel's samples, turned into straight RGBA.
void appendPixel(std::string& raw, const std::vector<Shape>& shapes, double unitsPerPixel, int px, int py) {
    constexpr int kGrid = 8;
    double r = 0, g = 0, b = 0, covered = 0;
    for (int sy = 0; sy < kGrid; ++sy)
        for (int sx = 0; sx < kGrid; ++sx) {
            // Samples sit at the centres of the grid cells. At 8 units per pixel, pixel 0 ends
            // with a sample at 7.5 and pixel 1 starts at 8.5, so an edge at 8 splits them cleanly.
            const double x = (px + (sx + 0.5) / kGrid) * unitsPerPixel;
            const double y = (py + (sy + 0.5) / kGrid) * unitsPerPixel;
            if (const Shape* shape = topShapeAt(shapes, x, y)) {
                r += shape->colour.r;
                g += shape->colour.g;
                b += shape->colour.b;
                ++covered;
            }
        }
    // Averages over the covered samples only, so an edge pixel keeps the shape's full colour and
    // just its alpha drops.
    const auto channel = [covered](double sum) {
        return static_cast<char>(covered == 0 ? 0 : static_cast<int>(std::lround(sum / covered)));
    };
    raw += channel(r);
    raw += channel(g);
    raw += channel(b);
    // Alpha is the covered share of the 64 samples: 32 covered give 127.5, rounded to 128.
    raw += static_cast<char>(std::lround(covered * 255 / (kGrid * kGrid)));
}

} // namespace

std::string png(const std::vector<Shape>& shapes, int designSize, int size) {
    const double unitsPerPixel = static_cast<double>(designSize) / size;
    std::string raw;
    // Each row is one filter byte plus four bytes per pixel: 4128 bytes in all for size 32.
    raw.reserve(static_cast<std::size_t>(size * (1 + size * 4)));
    for (int y = 0; y < size; ++y) {
        raw += '\0'; // filter type "none"
        for (int x = 0; x < size; ++x)
            appendPixel(raw, shapes, unitsPerPixel, x, y);
    }
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(size));
    appendBigEndian(header, static_cast<std::uint32_t>(size));
    // The explicit length keeps the zero bytes, which would otherwise end the literal early.
    header += std::string{"\x08\x06\x00\x00\x00", 5}; // 8 bits, RGBA, deflate, no filter choice, no interlace

    std::string out{"\x89PNG\r\n\x1a\n", 8};
    // PNG requires IHDR first and IEND last.
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", zlibStored(raw));
    appendChunk(out, "IEND", {});
    return out;
}

std::string svg(const std::vector<Shape>& shapes, int designSize) {
    const std::string side = std::to_string(designSize);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                      "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    for (const Shape& s : shapes) {
        if (s.kind == Shape::Kind::rectangle) {
            out += "<rect x=\"" + number(s.left) + "\" y=\"" + number(s.top) + "\" width=\"" +
                   number(s.right - s.left) + "\" height=\"" + number(s.bottom - s.top) + "\" rx=\"" +
                   number(s.radius) + "\" fill=\"" + hexColour(s.colour) + "\"/>\n";
            continue;
        }
        std::string points;
        for (const Vertex& v : s.points)
            points += (points.empty() ? "" : " ") + number(v.x) + "," + number(v.y);
        // Without fill="none" a viewer would fill the area enclosed by the polyline in black.
        out += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + hexColour(s.colour) +
               "\" stroke-width=\"" + number(s.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace icon_files
