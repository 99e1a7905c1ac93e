/*
 * Puts a block of text lines and a plain vector of strings through the same 20000 random edits and
 * compares the two. The vector is the reference, so an edit has to reach both with the same index
 * and the same text. Sizes are compared after each step, contents only after the loop; the
 * surviving lines then go through a reordering and an append to a second block.
 */
#include "core/text_lines.h"

#include "lines_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Random changes to a block of lines and to a plain vector of strings must leave the same lines, also across
// the compaction of a block whose bytes are mostly those of lines gone, and with lines that share bytes.
TEST(TextLines, ChangesGiveTheLinesAVectorOfStringsGives) {
    std::mt19937 random(3);
    core::TextLines lines;
    std::vector<std::string> model;
    const auto text = [&] {
        std::string t(random() % 300, 'a');
        for (char& c : t)
            c = static_cast<char>('a' + random() % 26);
        return t;
    };
    bool compacted = false;
    for (int step = 0; step < 20000; ++step) {
        const std::size_t at = model.empty() ? 0 : random() % model.size();
        // An empty model forces an append, because the other cases need an existing line at this
        // index. Otherwise four of the seven values add a line and two remove one, so the block
        // tends to grow.
        switch (model.empty() ? 0 : random() % 7) {
        case 0:
        case 1: {
            const std::string t = text();
            lines.build([&](std::string& out) { out += t; });
            model.push_back(t);
            break;
        }
        case 2:
            lines.repeat(at);
            model.push_back(model[at]);
            break;
        case 3: {
            const std::string t = text();
            lines.insert(at, t);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), t);
            break;
        }
        case 4:
        case 5: {
            const std::size_t before = lines.blockBytes();
            lines.erase(at);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            // A drop in blockBytes() across an erase is taken as the sign of a compaction; the
            // check after the loop fails if the run never met one.
            compacted = compacted || lines.blockBytes() < before;
            break;
        }
        case 6: {
            const std::string t = text();
            lines.replace(at, t);
            model[at] = t;
            break;
        }
        }
        ASSERT_EQ(lines.size(), model.size());
    }
    EXPECT_TRUE(compacted);
    EXPECT_EQ(linesOf(lines), model);

    std::vector<std::uint32_t> order(model.size());
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin(), order.end(), random);
    // order[k] is the old index of the line that ends up at place k.
    lines.reorder(order);
    std::vector<std::string> reordered;
    for (const std::uint32_t i : order)
        reordered.push_back(model[i]);
    EXPECT_EQ(linesOf(lines), reordered);

    core::TextLines joined(std::vector<std::string>{"first", ""});
    joined.append(lines);
    reordered.insert(reordered.begin(), {"first", ""});
    EXPECT_EQ(linesOf(joined), reordered);
}

} // namespace
