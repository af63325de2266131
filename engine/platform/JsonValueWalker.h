#pragma once

#include "engine/platform/JsonValue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// Visits the parts of a value in document order with a stack of its own instead of
// recursion, so that any depth of nesting is safe. The visitor's calls, each returning false
// to stop the walk:
//   Scalar(const JsonValue&)      none, a boolean, a number or a string
//   OpenArray() / OpenObject()    the start of a list or a map, closed later by Close()
//   Key(const std::string&)       the key of the map entry whose value comes next
class JsonValueWalker {
public:
    // Whether the walk went to the end.
    template <typename Visitor>
    static bool Walk(const JsonValue& root, Visitor& visitor)
    {
        std::vector<Level> open;
        const JsonValue* next = &root;
        for (;;) {
            if (next != nullptr) {
                if (const JsonValue::Array* list = next->AsArray()) {
                    if (!visitor.OpenArray())
                        return false;
                    open.push_back(Level { list, nullptr, 0, {} });
                } else if (const JsonValue::Object* map = next->AsObject()) {
                    if (!visitor.OpenObject())
                        return false;
                    open.push_back(Level { nullptr, map, 0, map->begin() });
                } else if (!visitor.Scalar(*next)) {
                    return false;
                }
                next = nullptr;
            }
            if (open.empty())
                return true;
            Level& level = open.back();
            if (level.list != nullptr && level.index < level.list->size()) {
                next = &(*level.list)[level.index++];
            } else if (level.map != nullptr && level.entry != level.map->end()) {
                if (!visitor.Key(level.entry->first))
                    return false;
                next = &level.entry->second;
                ++level.entry;
            } else {
                open.pop_back();
                if (!visitor.Close())
                    return false;
            }
        }
    }

private:
    // One open list (`list`, at element `index`) or map (`map`, at `entry`).
    struct Level {
        const JsonValue::Array* list;
        const JsonValue::Object* map;
        std::size_t index;
        JsonValue::Object::const_iterator entry;
    };
};

} // namespace Engine
