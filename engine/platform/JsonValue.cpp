#include "engine/platform/JsonValue.h"

namespace Engine {

const JsonValue* JsonValue::Find(std::string_view key) const
{
    const Object* map = AsObject();
    return map != nullptr ? map->find(std::string(key)) : nullptr;
}

bool JsonValue::operator==(const JsonValue& other) const
{
    if (GetType() != other.GetType())
        return false;
    if (const Object* map = AsObject()) {
        const Object& otherMap = *other.AsObject();
        if (map->size() != otherMap.size())
            return false;
        for (const auto& [key, entry] : *map) {
            const JsonValue* otherEntry = otherMap.find(key);
            if (otherEntry == nullptr || !(entry == *otherEntry))
                return false;
        }
        return true;
    }
    if (const Array* list = AsArray())
        return *list == *other.AsArray();
    if (const std::string* text = AsString())
        return *text == *other.AsString();
    if (const double* number = AsNumber())
        return *number == *other.AsNumber();
    if (const bool* flag = AsBool())
        return *flag == *other.AsBool();
    return true; // both null
}

} // namespace Engine
