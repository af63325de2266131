/*
 * Assembles a value by keeping unfinished containers on a stack and moving each into its parent
 * when it closes. Key and Close need an open container, and in a map Key must come before the Add
 * or the opening call for its entry.
 */
#include "engine/platform/JsonValueBuilder.h"

#include <utility>

namespace Engine {

bool JsonValueBuilder::OpenArray()
{
    open.push_back(Level { JsonValue(JsonValue::Array()), {} });
    return true;
}

bool JsonValueBuilder::OpenObject()
{
    open.push_back(Level { JsonValue(JsonValue::Object()), {} });
    return true;
}

bool JsonValueBuilder::Key(std::string key)
{
    open.back().key = std::move(key);
    return true;
}

bool JsonValueBuilder::Add(JsonValue value)
{
    if (open.empty()) {
        result = std::move(value);
        return true;
    }
    Level& level = open.back();
    if (JsonValue::Array* list = level.container.AsArray())
        list->push_back(std::move(value));
    else
        level.container.AsObject()->set(level.key, std::move(value));
    return true;
}

bool JsonValueBuilder::Close()
{
    // Taken off the stack before Add, so that it lands in its parent, under the key still waiting
    // there, or becomes the result.
    JsonValue done = std::move(open.back().container);
    open.pop_back();
    return Add(std::move(done));
}

JsonValue JsonValueBuilder::Take()
{
    return std::move(result);
}

} // namespace Engine
