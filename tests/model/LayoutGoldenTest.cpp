/*
 * Guards the layout generator against any change in its output. Each line of a table file gives
 * the generator's inputs with the expected number of positions and a hash over them. The test
 * makes every layout again and compares both, so a change in a single coordinate or in the order
 * of the list shows up.
 */
#include "model/PerlinNoiseConfigurationGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;

namespace {

// tiles is the count asked of the generator, while size is the number of positions it is expected
// to return.
struct GoldenCase {
    std::int32_t seed = 0;
    std::int32_t tiles = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    int size = 0;
    std::uint64_t hash = 0;
};

std::vector<GoldenCase> ReadGoldenCases()
{
    std::ifstream file(QUILLORY_LAYOUT_GOLDEN_FILE);
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        GoldenCase c;
        // The first five fields are decimal and the hash is hexadecimal, so std::hex must come
        // just before the last one. Each line has its own stream, so the switch does not carry
        // over.
        fields >> c.seed >> c.tiles >> c.width >> c.height >> c.size >> std::hex >> c.hash;
        // A bad line fails the test but does not stop the reading, so later bad lines are reported
        // as well.
        if (!fields)
            ADD_FAILURE() << "unreadable golden line: " << line;
        cases.push_back(c);
    }
    return cases;
}

// This is 64-bit FNV-1a over the coordinates. Bytes are taken by shifting, lowest first, so the
// result does not depend on the machine's byte order.
std::uint64_t HashPositions(const std::vector<Position>& positions)
{
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::int32_t value) {
        // Going through the unsigned type gives negative coordinates a fixed bit pattern to cut
        // into bytes.
        const auto bits = static_cast<std::uint32_t>(value);
        for (unsigned shift = 0; shift < 32; shift += 8) {
            hash ^= (bits >> shift) & 0xffU;
            hash *= 1099511628211ULL;
        }
    };
    for (const auto& p : positions) {
        mix(p.i);
        mix(p.j);
        mix(p.k);
    }
    return hash;
}

TEST(LayoutGoldenTest, EveryFrozenLayoutIsMadeAgainBitForBit)
{
    const std::vector<GoldenCase> cases = ReadGoldenCases();
    // A missing file yields no cases, and the loop below would then pass without checking
    // anything.
    ASSERT_GE(cases.size(), 20U) << "golden table missing or cut short: " << QUILLORY_LAYOUT_GOLDEN_FILE;
    const PerlinNoiseConfigurationGenerator generator;
    for (const auto& c : cases) {
        const std::vector<Position> positions = generator.Configuration(c.seed, c.tiles, c.width, c.height).Positions();
        const std::uint64_t hash = HashPositions(positions);
        // Builds the line in the table's own format, so a failure shows the present result next to
        // the expected one.
        std::ostringstream actual;
        actual << c.seed << ' ' << c.tiles << ' ' << c.width << ' ' << c.height << ' ' << positions.size() << ' '
               << std::hex << hash;
        EXPECT_EQ(static_cast<int>(positions.size()), c.size) << "now: " << actual.str();
        EXPECT_EQ(hash, c.hash) << "now: " << actual.str();
    }
}

} // namespace
