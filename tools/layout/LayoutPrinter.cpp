/*
 * Formats layouts, boards and height maps as plain lines or JSON. In the JSON lists the comma and
 * line break go before an element, so nothing has to be removed after the last. Tiles writes the
 * forms DealReader parses and Map the form HeightMapReader does, so a change of keys or order must
 * be made on both sides.
 */
#include "tools/layout/LayoutPrinter.h"

#include <charconv>
#include <cstddef>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

// The JSON object is left open so that Tiles can add its own keys; the caller has to write the
// '}'.
void AppendPosition(std::string& out, const Model::Position& p, bool json)
{
    if (json) {
        out += "{\"i\": " + std::to_string(p.i) + ", \"j\": " + std::to_string(p.j) + ", \"k\": " + std::to_string(p.k);
    } else {
        out += std::to_string(p.i) + ' ' + std::to_string(p.j) + ' ' + std::to_string(p.k);
    }
}

// The shortest text that reads back as exactly this float.
std::string FloatText(float value)
{
    char buffer[32];
    // to_chars adds no terminating null, so the length comes from result.ptr. The buffer is ample:
    // -1.1754944e-38 takes 14 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string LayoutPrinter::Positions(const Model::Configuration& layout, bool json)
{
    std::string out;
    const auto& positions = layout.PositionList();
    if (!json) {
        for (const auto& p : positions) {
            AppendPosition(out, p, false);
            out += '\n';
        }
        return out;
    }
    out += "{\n  \"positions\": [";
    for (std::size_t n = 0; n < positions.size(); ++n) {
        out += n == 0 ? "\n    " : ",\n    ";
        AppendPosition(out, positions[n], true);
        out += '}';
    }
    // An empty list closes on the same line, as "positions": [].
    out += positions.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

std::string LayoutPrinter::Tiles(const Model::Arrangement& board, bool json)
{
    std::string out;
    const char* complete = board.WasDealtComplete() ? "true" : "false";
    if (!json) {
        for (const auto& [position, tile] : board.Mapping()) {
            AppendPosition(out, position, false);
            out += ' ' + std::to_string(tile->Type().GroupId()) + ' ' + std::to_string(tile->Type().SubtileId()) + '\n';
        }
        out += std::string("complete: ") + complete + '\n';
        return out;
    }
    out += "{\n  \"tiles\": [";
    // Stands in for an index, which the mapping's loop lacks. Still true after the loop, it means
    // that there were no tiles.
    bool first = true;
    for (const auto& [position, tile] : board.Mapping()) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendPosition(out, position, true);
        out += ", \"groupId\": " + std::to_string(tile->Type().GroupId())
            + ", \"subtileId\": " + std::to_string(tile->Type().SubtileId()) + '}';
    }
    out += first ? "],\n" : "\n  ],\n";
    out += std::string("  \"complete\": ") + complete + "\n}\n";
    return out;
}

std::string LayoutPrinter::Map(const Model::HeightMap& map)
{
    std::string out = "{\"map\": [";
    for (std::size_t x = 0; x < map.size(); ++x) {
        out += x == 0 ? "\n  [" : ",\n  [";
        for (std::size_t y = 0; y < map[x].size(); ++y) {
            if (y != 0)
                out += ", ";
            out += FloatText(map[x][y]);
        }
        out += ']';
    }
    out += "\n]}\n";
    return out;
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
