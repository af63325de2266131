#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Korvanel::Games::Quillory::Model {

// A tile face. Two faces are equal when both identifiers are; the name is for display.
class Type {
public:
    Type(std::int32_t groupId, std::int32_t subtileId, std::string name);

    [[nodiscard]] std::int32_t GroupId() const { return groupId; }
    void SetGroupId(std::int32_t value) { groupId = value; }
    [[nodiscard]] std::int32_t SubtileId() const { return subtileId; }
    void SetSubtileId(std::int32_t value) { subtileId = value; }
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool operator==(const Type& other) const { return groupId == other.groupId && subtileId == other.subtileId; }
    [[nodiscard]] bool Equals(const Type& other) const { return *this == other; }

    // The same FNV-1 style combination as Position's, over GroupId then SubtileId. The 42
    // faces hash differently, which the blocked test relies on.
    [[nodiscard]] std::int32_t GetHashCode() const
    {
        std::uint32_t hash = 2166136261U;
        hash = (hash * 16777619U) ^ static_cast<std::uint32_t>(groupId);
        hash = (hash * 16777619U) ^ static_cast<std::uint32_t>(subtileId);
        return static_cast<std::int32_t>(hash);
    }

private:
    std::int32_t groupId;
    std::int32_t subtileId;
    std::string name;
};

struct TypeHash {
    std::size_t operator()(const Type& t) const { return static_cast<std::uint32_t>(t.GetHashCode()); }
};

} // namespace Korvanel::Games::Quillory::Model
