#pragma once

#include "base/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Korvanel::Games::Quillory::Model {

// Puts `items` into random order the way the game defines it: each element, in its
// current order, draws one non-negative key, and the elements are sorted by key with
// equal keys keeping their order.
template <typename T>
std::vector<T> RandomOrder(std::vector<T> items, Base::Random& random)
{
    std::vector<std::pair<std::int32_t, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t n = 0; n < items.size(); ++n)
        keys.emplace_back(random.Next(), n);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> ordered;
    ordered.reserve(items.size());
    for (const auto& key : keys)
        ordered.push_back(std::move(items[key.second]));
    return ordered;
}

} // namespace Korvanel::Games::Quillory::Model
