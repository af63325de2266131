/*
 * Turns the text of a board into a tile mapping, or throws a UsageError that names the input and
 * the place. One cursor, `at`, moves through the text: Deal looks at the first character that is
 * not white space and hands over to Lines or Document, which both pass their tiles to AddTile, so
 * duplicates and the tile limit are handled alike. The token helpers expect the cursor on a
 * token's first character and leave it just past the last, so callers skip the white space
 * between. The board is moved out at the end, so a Parser serves one call.
 */
#include "tools/layout/DealReader.h"

#include "base/UntrustedText.h"
#include "model/TypeFactory.h"
#include "tools/layout/InputFile.h"
#include "tools/layout/UsageError.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

// Exactly the white space JSON allows; the C library's isspace would also take form feeds and
// vertical tabs, and depends on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds tiles in the order given, with the name the game gives the face (none for a face
// the game does not have).
class Board {
public:
    // False when the position is already on the board.
    bool Add(const Model::Position& p, std::int32_t groupId, std::int32_t subtileId)
    {
        // Tested first, so a repeated position leaves the tile already there untouched. The caller
        // knows the place in the text and reports it.
        if (mapping.contains(p))
            return false;
        std::string name;
        // A groupId and subtileId that match no face leave the name empty, and the tile is still
        // added: an unknown face is not an error here.
        for (const Model::Type& face : faces) {
            if (face.GroupId() == groupId && face.SubtileId() == subtileId)
                name = face.Name();
        }
        mapping.set(p, std::make_shared<Model::Tile>(Model::Type(groupId, subtileId, name)));
        return true;
    }

    [[nodiscard]] std::size_t Size() const { return mapping.size(); }
    // Moves the tiles out instead of copying them, so the board is not to be used afterwards.
    Model::TileMapping Take() { return std::move(mapping); }

private:
    // Built once per board, so that Add need not make the list again for each tile.
    std::vector<Model::Type> faces = Model::TypeFactory::MakeAll();
    Model::TileMapping mapping;
};

class Parser {
public:
    // Neither argument is copied: `text` is a view and `source` is kept as a reference, so both
    // must outlive the parser.
    Parser(std::string_view text, const std::string& source)
        : text(text)
        , source(source)
    {
    }

    // White space alone counts as no deal, but a document with an empty tile list, or a lone
    // "complete:" line, gives an empty mapping.
    Model::TileMapping Deal()
    {
        SkipSpace();
        if (at == text.size())
            Fail(at, "no deal: expected lines of \"i j k groupId subtileId\" or a JSON document");
        if (Peek() == '{')
            Document();
        else
            Lines();
        return board.Take();
    }

private:
    // Lines of five integers, then perhaps "complete: true" or "complete: false".
    void Lines()
    {
        // Back to the start, because Deal may have skipped part of the first line; offsets in
        // messages then begin at whole lines.
        at = 0;
        std::optional<std::size_t> completeAt;
        while (at < text.size()) {
            const std::size_t lineAt = at;
            std::size_t end = text.find('\n', at);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(at, end - at);
            // After a last line without a newline this is one past the end of the text, which
            // still ends the loop.
            at = end + 1;
            // Fields splits at spaces and tabs only, so the '\r' of a CRLF line end would
            // otherwise stick to the last field and spoil its number.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            const std::vector<std::string_view> fields = Fields(line);
            if (fields.empty())
                continue;
            // Blank lines have been skipped by now, so they may follow the "complete:" line. A
            // second "complete:" line may not.
            if (completeAt)
                Fail(lineAt, "unexpected text after the \"complete:\" line");
            if (fields.front() == "complete:") {
                if (fields.size() != 2 || (fields[1] != "true" && fields[1] != "false"))
                    Fail(lineAt, "expected \"complete: true\" or \"complete: false\", not " + Shown(line));
                completeAt = lineAt;
                continue;
            }
            std::array<std::int32_t, 5> values {};
            // A wrong number of fields makes `good` false at once, so the loop does not run and
            // cannot index past the fields: "1 2 3 4" fails here.
            bool good = fields.size() == values.size();
            for (std::size_t n = 0; good && n < values.size(); ++n)
                good = Integer(fields[n], values[n]);
            if (!good)
                Fail(lineAt, "expected five integers \"i j k groupId subtileId\", not " + Shown(line));
            AddTile(lineAt, values);
        }
    }

    // {"tiles": [{"i": .., "j": .., "k": .., "groupId": .., "subtileId": ..}, ...], "complete": ..}
    void Document()
    {
        Expect('{', "'{'");
        bool tiles = false;
        bool complete = false;
        SkipSpace();
        if (Peek() != '}') {
            for (;;) {
                SkipSpace();
                const std::size_t keyAt = at;
                const std::string key = Key();
                SkipSpace();
                Expect(':', "':' after the key");
                SkipSpace();
                // The flags let each key count once: a second "tiles" fails this test and falls
                // through to the "given twice" branch. The keys may come in either order.
                if (key == "tiles" && !tiles) {
                    tiles = true;
                    Tiles();
                } else if (key == "complete" && !complete) {
                    complete = true;
                    // The value is checked and dropped. Literal moves the cursor only on a match,
                    // so the second try starts at the same place as the first.
                    if (!Literal("true") && !Literal("false"))
                        Fail(at, "expected true or false");
                } else if (key == "tiles" || key == "complete") {
                    Fail(keyAt, "\"" + key + "\" given twice");
                } else {
                    Fail(keyAt, "unexpected key " + Base::UntrustedText::Quote(key) + " (a deal holds \"tiles\" and \"complete\")");
                }
                SkipSpace();
                if (Peek() != ',')
                    break;
                ++at;
            }
        }
        Expect('}', "',' or '}'");
        SkipSpace();
        if (at != text.size())
            Fail(at, "unexpected text after the document");
        // Both {} and a document with "complete" alone end here.
        if (!tiles)
            Fail(0, "the document has no \"tiles\"");
    }

    // An empty array is accepted. After a comma another tile must follow, because Tile insists on
    // a '{', so a trailing comma is refused.
    void Tiles()
    {
        Expect('[', "'[' to open the tiles");
        SkipSpace();
        if (Peek() == ']') {
            ++at;
            return;
        }
        for (;;) {
            SkipSpace();
            Tile();
            SkipSpace();
            if (Peek() != ',')
                break;
            ++at;
        }
        Expect(']', "',' or ']' after a tile");
    }

    // Takes the five keys in any order. A key's index in Names is also its index in `values`, so
    // Names must keep the order AddTile reads: i, j, k, groupId, subtileId.
    void Tile()
    {
        static constexpr std::array<std::string_view, 5> Names { "i", "j", "k", "groupId", "subtileId" };
        const std::size_t tileAt = at;
        Expect('{', "'{' to open a tile");
        std::array<std::int32_t, 5> values {};
        std::array<bool, 5> seen {};
        for (;;) {
            SkipSpace();
            const std::size_t keyAt = at;
            const std::string key = Key();
            std::size_t n = 0;
            // Without a match n stops at Names.size(), which has to be refused before seen[n] or
            // values[n] is touched.
            while (n < Names.size() && Names[n] != key)
                ++n;
            if (n == Names.size())
                Fail(keyAt, "unexpected key " + Base::UntrustedText::Quote(key) + " in a tile");
            if (seen[n])
                Fail(keyAt, "\"" + key + "\" given twice");
            seen[n] = true;
            SkipSpace();
            Expect(':', "':' after the key");
            SkipSpace();
            const std::size_t numberAt = at;
            // The whole of a JSON number, so that a fraction is named as such.
            while (at < text.size() && (IsDigit(text[at]) || std::string_view("-+.eE").find(text[at]) != std::string_view::npos))
                ++at;
            const std::string_view number = text.substr(numberAt, at - numberAt);
            // Integer also serves the line form and would read "007" as 7, so leading zeros are
            // refused here. With a '-' the character after it is looked at, as in "-05"; a lone
            // "0" has size 1 and passes.
            const bool leadingZero = number.size() > 1 && number[number[0] == '-' ? 1 : 0] == '0';
            // For "1.5" Integer reads the 1, stops at the point and fails because text is left
            // over, so the message speaks of the number and not of a missing comma.
            if (leadingZero || !Integer(number, values[n]))
                Fail(numberAt, "\"" + key + "\" must be an integer from -2147483648 to 2147483647");
            SkipSpace();
            if (Peek() != ',')
                break;
            ++at;
        }
        Expect('}', "',' or '}' in a tile");
        // Unknown and repeated keys have already been refused, so what remains is a missing key,
        // reported at the tile's '{'.
        for (std::size_t n = 0; n < Names.size(); ++n) {
            if (!seen[n])
                Fail(tileAt, "a tile without \"" + std::string(Names[n]) + "\"");
        }
        AddTile(tileAt, values);
    }

    // `where` is the start of the line or tile, used only for messages. The size is tested after
    // adding, so exactly MaxTiles tiles pass and the next one throws.
    void AddTile(std::size_t where, const std::array<std::int32_t, 5>& values)
    {
        const Model::Position p(values[0], values[1], values[2]);
        if (!board.Add(p, values[3], values[4]))
            Fail(where, "position " + p.ToString() + " given twice");
        if (board.Size() > DealReader::MaxTiles)
            Fail(where, "more than " + std::to_string(DealReader::MaxTiles) + " tiles");
    }

    // A key without escapes: the deal's keys need none.
    std::string Key()
    {
        const std::size_t start = at;
        Expect('"', "a key in double quotes");
        while (at < text.size() && text[at] != '"') {
            if (text[at] == '\\')
                Fail(at, "escapes in keys are not supported");
            if (static_cast<unsigned char>(text[at]) < 0x20)
                Fail(at, "control character in a key");
            ++at;
        }
        if (at == text.size())
            Fail(start, "unterminated key");
        ++at;
        // `at` is now past the closing quote, and both quotes are left out: for "tiles" with its
        // opening quote at 1, `at` is 8 and the length is 8 - 1 - 2 = 5.
        return std::string(text.substr(start + 1, at - start - 2));
    }

    // What follows the word is not looked at: the x in "truex" is left for the caller's next
    // Expect to refuse. Near the end of the text substr returns less, which simply does not match.
    bool Literal(std::string_view word)
    {
        if (text.substr(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    }

    // Runs of spaces and tabs count as one separator, and a line of nothing else gives no fields.
    // The views point into the parsed text.
    static std::vector<std::string_view> Fields(std::string_view line)
    {
        std::vector<std::string_view> fields;
        std::size_t n = 0;
        while (n < line.size()) {
            while (n < line.size() && (line[n] == ' ' || line[n] == '\t'))
                ++n;
            const std::size_t start = n;
            while (n < line.size() && line[n] != ' ' && line[n] != '\t')
                ++n;
            if (n > start)
                fields.push_back(line.substr(start, n - start));
        }
        return fields;
    }

    // A whole decimal 32-bit integer: an optional '-' and digits, nothing else.
    static bool Integer(std::string_view field, std::int32_t& value)
    {
        if (field.empty() || field.front() == '+')
            return false;
        // A value outside 32 bits comes back as an error. The test of `end` refuses "12x", of
        // which only the 12 would be read.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        return error == std::errc() && end == field.data() + field.size();
    }

    // A line in a message: quoted and, when long, cut short.
    static std::string Shown(std::string_view line)
    {
        constexpr std::size_t Longest = 60;
        return line.size() > Longest ? Base::UntrustedText::Quote(line.substr(0, Longest)) + "..."
                                     : Base::UntrustedText::Quote(line);
    }

    void SkipSpace()
    {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    }

    // The '\0' given at the end equals none of the characters callers compare with, so they need
    // no test for the end of their own.
    [[nodiscard]] char Peek() const { return at < text.size() ? text[at] : '\0'; }

    void Expect(char c, const std::string& what)
    {
        if (at >= text.size() || text[at] != c)
            Fail(at, "expected " + what);
        ++at;
    }

    [[noreturn]] void Fail(std::size_t where, const std::string& message) const
    {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t n = 0; n < where && n < text.size(); ++n) {
            if (text[n] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        const std::string place = where >= text.size() ? "end of input"
                                                       : "line " + std::to_string(line) + ", column " + std::to_string(column);
        throw UsageError(source + ": " + place + ": " + message);
    }

    std::string_view text;
    const std::string& source;
    std::size_t at = 0;
    Board board;
};

} // namespace

Model::TileMapping DealReader::Parse(std::string_view text, const std::string& source)
{
    return Parser(text, source).Deal();
}

Model::TileMapping DealReader::Read(const std::string& path)
{
    // The text read is a temporary that lives to the end of this statement, by which time parsing
    // is over.
    return Parse(InputFile::Read(path, MaxInputBytes), InputFile::Name(path));
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
