#include "engine/platform/Json.h"

#include "base/Utf8.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonValueBuilder.h"
#include "engine/platform/JsonValueWalker.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>

namespace Engine {

namespace {

using Syntax = nlohmann::json;

std::string TooDeepMessage()
{
    return "nested deeper than " + std::to_string(Json::MaxDepth) + " levels";
}

// Receives the parser's events (the names are the parser's) and puts the value together as
// they come, so that no intermediate document is built and a map takes each key in constant
// time.
class Reader {
public:
    bool null() { return builder.Add(JsonValue()); }
    bool boolean(bool flag) { return builder.Add(JsonValue(flag)); }
    bool number_integer(Syntax::number_integer_t number) { return builder.Add(JsonValue(static_cast<double>(number))); }
    bool number_unsigned(Syntax::number_unsigned_t number) { return builder.Add(JsonValue(static_cast<double>(number))); }
    bool number_float(Syntax::number_float_t number, const Syntax::string_t& /*text*/) { return builder.Add(JsonValue(number)); }
    bool string(Syntax::string_t& text) { return builder.Add(JsonValue(std::move(text))); }
    bool binary(Syntax::binary_t& /*bytes*/) { return Fail("binary data"); }
    bool start_object(std::size_t /*size*/) { return CanOpen() && builder.OpenObject(); }
    bool key(Syntax::string_t& key) { return builder.Key(std::move(key)); }
    bool end_object() { return builder.Close(); }
    bool start_array(std::size_t /*size*/) { return CanOpen() && builder.OpenArray(); }
    bool end_array() { return builder.Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Syntax::exception& error)
    {
        return Fail(error.what());
    }

    [[nodiscard]] const std::string& Problem() const { return problem; }
    [[nodiscard]] JsonValue Take() { return builder.Take(); }

private:
    bool CanOpen() { return builder.Depth() < Json::MaxDepth || Fail(TooDeepMessage()); }

    bool Fail(std::string why)
    {
        problem = std::move(why);
        return false;
    }

    JsonValueBuilder builder;
    std::string problem;
};

// Writes compact text as the walk meets the value's parts, refusing what would not read back
// the same.
class Writer {
public:
    bool Scalar(const JsonValue& value)
    {
        Separate();
        if (const std::string* text = value.AsString())
            return String(*text);
        if (const double* number = value.AsNumber())
            Number(*number);
        else if (const bool* flag = value.AsBool())
            out += *flag ? "true" : "false";
        else
            out += "null";
        return true;
    }
    bool OpenArray() { return Open('['); }
    bool OpenObject() { return Open('{'); }
    bool Key(const std::string& key)
    {
        Separate();
        if (!String(key))
            return false;
        out += ':';
        afterEntry = false;
        return true;
    }
    bool Close()
    {
        out += closing.back();
        closing.pop_back();
        afterEntry = true;
        return true;
    }

    [[nodiscard]] const std::string& Problem() const { return problem; }
    [[nodiscard]] std::string Take() { return std::move(out); }

private:
    bool Open(char bracket)
    {
        if (closing.size() >= Json::MaxDepth) {
            problem = TooDeepMessage();
            return false;
        }
        Separate();
        out += bracket;
        closing.push_back(bracket == '[' ? ']' : '}');
        afterEntry = false;
        return true;
    }

    // A comma before every entry but the first of its list or map.
    void Separate()
    {
        if (afterEntry)
            out += ',';
        afterEntry = true;
    }

    void Number(double number)
    {
        if (!std::isfinite(number)) {
            out += "null";
            return;
        }
        constexpr double exact = 9007199254740992.0; // 2^53
        if (std::trunc(number) == number && std::fabs(number) <= exact) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(number)).ptr;
            out.append(digits, end);
            return;
        }
        // The shortest form that reads back to the same double, as stored text has always had it.
        out += Syntax(number).dump();
    }

    bool String(const std::string& text)
    {
        out += '"';
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x80) {
                char32_t codePoint = 0;
                const std::size_t length = Base::Utf8::Decode(text, at, codePoint);
                if (length == 0) {
                    problem = "text that is not UTF-8";
                    return false;
                }
                out.append(text, at, length);
                at += length;
                continue;
            }
            ++at;
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
                    out += escape;
                } else {
                    out += c;
                }
            }
        }
        out += '"';
        return true;
    }

    std::string out;
    // The brackets that close the open lists and maps, innermost last.
    std::string closing;
    bool afterEntry = false;
    std::string problem;
};

} // namespace

std::optional<JsonValue> Json::Deserialize(std::string_view text)
{
    std::string problem;
    auto value = Deserialize(text, problem);
    if (!value)
        Log::Warning("Json: not a readable document: " + problem);
    return value;
}

std::optional<JsonValue> Json::Deserialize(std::string_view text, std::string& problem)
{
    // The parser takes a NUL byte for the end of the input and would ignore what follows.
    // JSON has no place for one, not even inside a string, so a text holding one is refused.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        problem = "a NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    Reader reader;
    try {
        if (Syntax::sax_parse(text.begin(), text.end(), &reader))
            return reader.Take();
        problem = reader.Problem();
    } catch (const std::exception& error) {
        problem = error.what();
    }
    return std::nullopt;
}

std::optional<std::string> Json::Serialize(const JsonValue& value)
{
    Writer writer;
    if (JsonValueWalker::Walk(value, writer))
        return writer.Take();
    Log::Warning("Json: cannot write the value: " + writer.Problem());
    return std::nullopt;
}

} // namespace Engine
