#include "engine/platform/Json.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Engine {

namespace {

using Document = nlohmann::ordered_json;

class TooDeep : public std::runtime_error {
public:
    TooDeep()
        : std::runtime_error("nested deeper than " + std::to_string(Json::MaxDepth) + " levels")
    {
    }
};

// `depth` counts the lists and maps around `node`.
JsonValue FromDocument(const Document& node, std::size_t depth)
{
    if (node.is_structured() && depth >= Json::MaxDepth)
        throw TooDeep();
    switch (node.type()) {
    case Document::value_t::null:
    case Document::value_t::discarded:
        return JsonValue();
    case Document::value_t::boolean:
        return JsonValue(node.get<bool>());
    case Document::value_t::number_integer:
    case Document::value_t::number_unsigned:
    case Document::value_t::number_float:
        return JsonValue(node.get<double>());
    case Document::value_t::string:
        return JsonValue(node.get_ref<const std::string&>());
    case Document::value_t::array: {
        JsonValue::Array list;
        list.reserve(node.size());
        for (const auto& element : node)
            list.push_back(FromDocument(element, depth + 1));
        return JsonValue(std::move(list));
    }
    case Document::value_t::object: {
        JsonValue::Object map;
        for (const auto& [key, element] : node.items())
            map.set(key, FromDocument(element, depth + 1));
        return JsonValue(std::move(map));
    }
    case Document::value_t::binary:
        break;
    }
    return JsonValue();
}

Document ToDocument(const JsonValue& value)
{
    switch (value.GetType()) {
    case JsonValue::Type::Null:
        return nullptr;
    case JsonValue::Type::Bool:
        return *value.AsBool();
    case JsonValue::Type::Number: {
        const double number = *value.AsNumber();
        if (!std::isfinite(number))
            return nullptr;
        constexpr double exact = 9007199254740992.0; // 2^53
        if (std::trunc(number) == number && std::fabs(number) <= exact)
            return static_cast<std::int64_t>(number);
        return number;
    }
    case JsonValue::Type::String:
        return *value.AsString();
    case JsonValue::Type::Array: {
        Document list = Document::array();
        for (const JsonValue& element : *value.AsArray())
            list.push_back(ToDocument(element));
        return list;
    }
    case JsonValue::Type::Object: {
        Document map = Document::object();
        for (const auto& [key, element] : *value.AsObject())
            map[key] = ToDocument(element);
        return map;
    }
    }
    return nullptr;
}

} // namespace

std::optional<JsonValue> Json::Deserialize(std::string_view text)
{
    try {
        return FromDocument(Document::parse(text.begin(), text.end()), 0);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Json: not a readable document: ") + error.what());
        return std::nullopt;
    }
}

std::string Json::Serialize(const JsonValue& value)
{
    // Text that is not valid UTF-8 is written with replacement characters rather than
    // failing the whole document.
    return ToDocument(value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

} // namespace Engine
