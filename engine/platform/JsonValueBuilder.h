#pragma once

#include "engine/platform/JsonValue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// Puts a value together from the outside in, as a reader meets its parts: open a list or a
// map, add its entries (in a map, each after its key), close it. It keeps the open lists and
// maps on a stack of its own, so no depth of nesting recurses; callers that need a limit
// check Depth(). Its calls return true so that it can serve as a JsonValueWalker visitor.
class JsonValueBuilder {
public:
    bool OpenArray();
    bool OpenObject();
    // The key of the open map's next entry. A key given twice keeps its first place and
    // takes the later value.
    bool Key(std::string key);
    // The next entry of the open list or map, or the whole value when none is open.
    bool Add(JsonValue value);
    bool Scalar(const JsonValue& value) { return Add(value); }
    bool Close();

    // The lists and maps open now.
    [[nodiscard]] std::size_t Depth() const { return open.size(); }
    // The value made, once everything opened is closed.
    [[nodiscard]] JsonValue Take();

private:
    struct Level {
        JsonValue container;
        std::string key;
    };

    std::vector<Level> open;
    JsonValue result;
};

} // namespace Engine
