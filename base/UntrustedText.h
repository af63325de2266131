#pragma once

#include <string>
#include <string_view>

namespace Base {

// Text from outside the program (arguments, file names, what a file holds) shown in a
// message: nothing in it may break the message's line, move the terminal's cursor or pass
// for the message's own words.
class UntrustedText {
public:
    // `text` between single quotes, so that it reads back exactly: a quote or a backslash in
    // it is escaped with a backslash, as are line breaks, tabs and other control characters
    // ("\n", "\t", "\x1B"), bytes that are not UTF-8 ("\xFF") and the invisible characters
    // that break a line or reorder the text around them ("\u2028", "\u202E").
    [[nodiscard]] static std::string Quote(std::string_view text);
    // `text` as it is but for the same escapes of control characters, bytes that are not
    // UTF-8 and invisible characters (a quote or a backslash stays as it is): for a whole
    // message that may carry such text from a library, so that it is one line.
    [[nodiscard]] static std::string OneLine(std::string_view text);
};

} // namespace Base
