/*
 * Reads a height map from JSON text by recursive descent: Document takes the one key, Columns the
 * outer array, Column an inner one and Number a value, all moving the same cursor, `at`. Number
 * checks the grammar itself before it converts, because from_chars is looser than JSON and would
 * take "inf" or leading zeros. Problems go to Fail, which throws, so a caller gets a whole
 * rectangular map or none.
 */
#include "tools/layout/HeightMapReader.h"

#include "base/UntrustedText.h"
#include "tools/layout/InputFile.h"
#include "tools/layout/UsageError.h"

#include <charconv>
#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Layout {

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& source)
        : text(text)
        , source(source)
    {
    }

    Model::HeightMap Document()
    {
        SkipSpace();
        Expect('{', "'{' to open the document");
        SkipSpace();
        const std::size_t keyAt = at;
        const std::string key = String();
        // Tested before the value is read, so another kind of document is refused at its first key
        // and not somewhere inside.
        if (key != "map")
            Fail(keyAt, "unexpected key " + Base::UntrustedText::Quote(key) + " (the document holds only \"map\")");
        SkipSpace();
        Expect(':', "':' after \"map\"");
        SkipSpace();
        Model::HeightMap map = Columns();
        SkipSpace();
        // Expect would refuse the comma too; the separate test only gives a message that says why.
        if (Peek() == ',')
            Fail(at, "unexpected second key (the document holds only \"map\")");
        Expect('}', "'}' to close the document");
        SkipSpace();
        if (at != text.size())
            Fail(at, "unexpected text after the document");
        return map;
    }

private:
    // Each column is checked as soon as it is read, so a ragged or too wide map stops the parse
    // there. The outer index is the column: [[1, 2, 3], [4, 5, 6]] gives two columns of three
    // values.
    Model::HeightMap Columns()
    {
        const std::size_t start = at;
        Expect('[', "'[' to open the map's columns");
        Model::HeightMap map;
        SkipSpace();
        // Without this test an empty array would reach Column and be reported as a missing '['.
        if (Peek() == ']')
            Fail(start, "the map is empty");
        for (;;) {
            SkipSpace();
            const std::size_t columnAt = at;
            map.push_back(Column());
            if (map.size() > HeightMapReader::MaxSide)
                Fail(columnAt, "the map has more than " + std::to_string(HeightMapReader::MaxSide) + " columns");
            // Column 0 is compared with itself and passes; the later ones must match its length.
            if (map.back().size() != map.front().size()) {
                Fail(columnAt, "column " + std::to_string(map.size() - 1) + " has " + std::to_string(map.back().size())
                        + " values, column 0 has " + std::to_string(map.front().size())
                        + " (the map must be a rectangle)");
            }
            SkipSpace();
            if (Peek() == ',') {
                ++at;
                continue;
            }
            Expect(']', "',' or ']' after a column");
            return map;
        }
    }

    // The length is tested after each value, so a column holds at most one value more than MaxSide
    // before it is refused. A comma leads back to Number, which refuses a trailing one.
    std::vector<float> Column()
    {
        const std::size_t start = at;
        Expect('[', "'[' to open a column of numbers");
        std::vector<float> column;
        SkipSpace();
        if (Peek() == ']')
            Fail(start, "a column is empty");
        for (;;) {
            SkipSpace();
            column.push_back(Number());
            if (column.size() > HeightMapReader::MaxSide)
                Fail(start, "a column has more than " + std::to_string(HeightMapReader::MaxSide) + " values");
            SkipSpace();
            if (Peek() == ',') {
                ++at;
                continue;
            }
            Expect(']', "',' or ']' after a number");
            return column;
        }
    }

    // A JSON number, checked against the JSON grammar, then read as the nearest float.
    float Number()
    {
        const std::size_t start = at;
        if (Peek() == '-')
            ++at;
        // JSON allows no digit after a leading zero. Only the 0 is taken, so in "012" the 1 is
        // left over and Column refuses it, expecting ',' or ']'.
        if (Peek() == '0') {
            ++at;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek()))
                ++at;
        } else {
            Fail(start, "expected a number");
        }
        if (Peek() == '.') {
            ++at;
            if (!IsDigit(Peek()))
                Fail(start, "expected digits after the decimal point");
            while (IsDigit(Peek()))
                ++at;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at;
            if (Peek() == '+' || Peek() == '-')
                ++at;
            if (!IsDigit(Peek()))
                Fail(start, "expected digits in the exponent");
            while (IsDigit(Peek()))
                ++at;
        }
        // The grammar is settled by now and from_chars gets exactly the number's characters, so a
        // failure here can only be one of range.
        const char* first = text.data() + start;
        const char* last = text.data() + at;
        float value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc() && end == last)
            return value;
        // Out of range: a tiny magnitude is read as the nearest float (zero or subnormal),
        // a huge one is an error.
        if (BelowOne(std::string_view(first, static_cast<std::size_t>(last - first)))) {
            // A double covers most of what is too small for a float: 1e-50 is read here and
            // becomes 0 in the cast. For -1e-400 even the double fails, and the result is -0.0.
            double wide = 0;
            const auto [wideEnd, wideError] = std::from_chars(first, last, wide);
            const bool negative = *first == '-';
            // Too small even for a double: zero, with the number's sign.
            if (wideError != std::errc() || wideEnd != last)
                return negative ? -0.0F : 0.0F;
            return static_cast<float>(wide);
        }
        // Reached only for magnitudes of one or more, such as 1e39.
        Fail(start, "the number " + std::string(first, last) + " is out of single-precision range");
    }

    // Whether the magnitude of `number`, a JSON number, is below one, told from its digits
    // and exponent alone, so that no floating-point type's range limits the answer.
    static bool BelowOne(std::string_view number)
    {
        // The order found below is 2 for 123, 0 for 7 and -3 for 0.004. The exponent is then
        // added, and a negative sum means below one: 1000e-5 gives 3 - 5 = -2, but 0.5e1 gives -1
        // + 1 = 0.
        std::size_t at = number.starts_with('-') ? 1 : 0;
        // The decimal exponent of the first significant digit.
        std::int64_t order = 0;
        bool significant = false;
        for (; at < number.size() && IsDigit(number[at]); ++at) {
            // The first nonzero digit only sets the flag; each integer digit after it raises the
            // order by one.
            if (significant)
                ++order;
            else if (number[at] != '0')
                significant = true;
        }
        if (at < number.size() && number[at] == '.') {
            for (++at; at < number.size() && IsDigit(number[at]); ++at) {
                // Zeros after the point and the first nonzero digit each lower the order by one.
                // Later digits change nothing, nor does the fraction when the integer part had a
                // nonzero digit.
                if (!significant) {
                    --order;
                    significant = number[at] != '0';
                }
            }
        }
        // With nothing but zeros the value is zero whatever the exponent, so 0e999 must not be
        // judged by its exponent.
        if (!significant)
            return true;
        if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
            ++at;
            // Number has made sure that at least one digit follows the 'e', so these reads stay
            // inside the text.
            const bool negative = number[at] == '-';
            if (number[at] == '+' || number[at] == '-')
                ++at;
            // Exponents beyond any float's range are all alike: stop counting there.
            constexpr std::int64_t far = std::int64_t { 1 } << 40U;
            std::int64_t exponent = 0;
            // The cap keeps exponent * 10 + 9 within 64 bits however many digits come. It is also
            // far above any order the digits of an input within MaxInputBytes can give, so a
            // capped exponent still decides the sign of the sum.
            for (; at < number.size() && IsDigit(number[at]); ++at)
                exponent = std::min(far, exponent * 10 + (number[at] - '0'));
            order += negative ? -exponent : exponent;
        }
        return order < 0;
    }

    // A key without escapes: the only key there is, "map", needs none.
    std::string String()
    {
        const std::size_t start = at;
        Expect('"', "the key \"map\"");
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
        // Leaves out both quotes: `at` is past the closing one, hence the 2.
        return std::string(text.substr(start + 1, at - start - 2));
    }

    void SkipSpace()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    }

    // '\0' is neither a digit nor a character the grammar uses, so Number can look ahead at the
    // end of the text without a bounds test.
    [[nodiscard]] char Peek() const { return at < text.size() ? text[at] : '\0'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void Expect(char c, const std::string& what)
    {
        if (at >= text.size() || text[at] != c)
            Fail(at, "expected " + what);
        ++at;
    }

    // Scans from the start, which costs nothing while parsing succeeds. Columns are bytes, so a
    // tab counts as one and a multibyte character as several.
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
        const std::string place = where >= text.size() ? "end of input" : "line " + std::to_string(line) + ", column " + std::to_string(column);
        throw UsageError(source + ": " + place + ": " + message);
    }

    std::string_view text;
    // A reference, as `text` is a view: the caller's strings must outlive the parser.
    const std::string& source;
    std::size_t at = 0;
};

} // namespace

Model::HeightMap HeightMapReader::Parse(std::string_view text, const std::string& source)
{
    return Parser(text, source).Document();
}

Model::HeightMap HeightMapReader::Read(const std::string& path)
{
    return Parse(InputFile::Read(path, MaxInputBytes), InputFile::Name(path));
}

} // namespace Korvanel::Games::Quillory::Tools::Layout
