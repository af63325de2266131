/*
 * Copies a value by having a walker replay its parts into a builder, compares two values through a
 * list of pending pairs, and destroys one by moving nested containers out before their parent
 * goes. Values without entries take a short path in the copy constructor and the destructor, and
 * the longer paths rely on it.
 */
#include "engine/platform/JsonValue.h"

#include "engine/platform/JsonValueBuilder.h"
#include "engine/platform/JsonValueWalker.h"

#include <type_traits>
#include <utility>

namespace Engine {

// Lists grow by moving their elements; a move that could throw would make them copy.
static_assert(std::is_nothrow_move_constructible_v<JsonValue>);

JsonValue::JsonValue(const JsonValue& other)
{
    // This path also ends the copying: the builder copies each scalar through this constructor,
    // which must not start another walk.
    if (!other.HasEntries()) {
        value = other.value;
        return;
    }
    JsonValueBuilder builder;
    JsonValueWalker::Walk(other, builder);
    *this = builder.Take();
}

JsonValue& JsonValue::operator=(const JsonValue& other)
{
    // The copy is complete before the target changes, so a value can be assigned from one of its
    // own entries, and a failed copy leaves the target as it was.
    if (this != &other)
        *this = JsonValue(other);
    return *this;
}

JsonValue::~JsonValue()
{
    if (!HasEntries())
        return;
    // Entries that hold entries of their own are moved to `nested` before they are
    // destroyed, and taken apart there in turn: each destructor sees at most one level.
    std::vector<JsonValue> nested;
    // For [[1], [2, [3]]], the first round puts [1] and [2, [3]] in `nested`. The next takes [2,
    // [3]] and adds [3], then [3] and [1] are emptied in turn.
    JsonValue current = std::move(*this);
    for (;;) {
        if (Array* list = current.AsArray()) {
            for (JsonValue& entry : *list) {
                if (entry.HasEntries())
                    nested.push_back(std::move(entry));
            }
            // What is left here is scalars, empty containers and moved-out entries, whose
            // destructors return at once.
            list->clear();
        } else if (Object* map = current.AsObject()) {
            for (auto& entry : map->release()) {
                if (entry.second.HasEntries())
                    nested.push_back(std::move(entry.second));
            }
        }
        if (nested.empty())
            return;
        current = std::move(nested.back());
        nested.pop_back();
    }
}

bool JsonValue::HasEntries() const
{
    if (const Array* list = AsArray())
        return !list->empty();
    if (const Object* map = AsObject())
        return !map->empty();
    return false;
}

const JsonValue* JsonValue::Find(std::string_view key) const
{
    const Object* map = AsObject();
    return map != nullptr ? map->find(std::string(key)) : nullptr;
}

bool JsonValue::operator==(const JsonValue& other) const
{
    // Pairs still to compare, kept here rather than on the stack.
    std::vector<std::pair<const JsonValue*, const JsonValue*>> pending { { this, &other } };
    while (!pending.empty()) {
        const auto [left, right] = pending.back();
        pending.pop_back();
        // From here both sides are of one type, so the pointers taken from `right` below cannot be
        // null.
        if (left->GetType() != right->GetType())
            return false;
        if (const Object* map = left->AsObject()) {
            const Object& otherMap = *right->AsObject();
            // With equal sizes and unique keys, finding every left key on the right proves that
            // the key sets match; no search the other way is needed.
            if (map->size() != otherMap.size())
                return false;
            for (const auto& [key, entry] : *map) {
                const JsonValue* otherEntry = otherMap.find(key);
                if (otherEntry == nullptr)
                    return false;
                pending.emplace_back(&entry, otherEntry);
            }
        } else if (const Array* list = left->AsArray()) {
            const Array& otherList = *right->AsArray();
            if (list->size() != otherList.size())
                return false;
            for (std::size_t n = 0; n < list->size(); ++n)
                pending.emplace_back(&(*list)[n], &otherList[n]);
        } else if (const std::string* text = left->AsString()) {
            if (*text != *right->AsString())
                return false;
        } else if (const double* number = left->AsNumber()) {
            // Plain double comparison: 0.0 equals -0.0, while a value holding NaN differs even
            // from its own copy.
            if (*number != *right->AsNumber())
                return false;
        } else if (const bool* flag = left->AsBool()) {
            if (*flag != *right->AsBool())
                return false;
        }
    }
    return true;
}

} // namespace Engine
