#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Base {

// A map that walks its entries in the order they were first inserted. An erased key that
// comes back is appended at the end. Look-up is by hash; erasing is linear in the size,
// which suits the small maps it is used for.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    [[nodiscard]] const_iterator begin() const { return entries.begin(); }
    [[nodiscard]] const_iterator end() const { return entries.end(); }

    [[nodiscard]] bool contains(const Key& key) const { return index.contains(key); }

    // The value stored under `key`, or nullptr.
    [[nodiscard]] const Value* find(const Key& key) const
    {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }

    // Stores `value` under `key`: in place when the key is present, else at the end.
    void set(const Key& key, Value value)
    {
        const auto it = index.find(key);
        if (it != index.end()) {
            entries[it->second].second = std::move(value);
            return;
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
    }

    // Removes `key`; returns whether it was present.
    bool erase(const Key& key)
    {
        const auto it = index.find(key);
        if (it == index.end())
            return false;
        const std::size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t n = at; n < entries.size(); ++n)
            index[entries[n].first] = n;
        return true;
    }

    void reserve(std::size_t count)
    {
        entries.reserve(count);
        index.reserve(count);
    }

    // Empties the map and hands over its entries in order, to take them apart.
    [[nodiscard]] std::vector<Entry> release()
    {
        index.clear();
        return std::exchange(entries, {});
    }

    void clear()
    {
        entries.clear();
        index.clear();
    }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t, Hash> index;
};

} // namespace Base
