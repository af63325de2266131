#pragma once

#include "base/Random.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Korvanel::Common::Utils {

struct ListExtensions {
    // Fisher-Yates in place, with one unpredictably seeded generator for all calls.
    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        Base::Random& random = SharedRandom();
        for (std::size_t n = list.size(); n > 1; --n) {
            const auto k = static_cast<std::size_t>(random.NextUInt32(static_cast<std::uint32_t>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }

    template <typename T>
    static std::vector<T>& Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB)
    {
        std::swap(list.at(indexA), list.at(indexB));
        return list;
    }

    // The entry at `index` goes to the front; the ones before it move up by one.
    template <typename T>
    static std::vector<T>& MoveItemAtIndexToFront(std::vector<T>& list, std::size_t index)
    {
        T item = std::move(list.at(index));
        for (std::size_t n = index; n > 0; --n)
            list[n] = std::move(list[n - 1]);
        list[0] = std::move(item);
        return list;
    }

    // "\t<entry>\n" for every entry.
    template <typename T>
    static std::string Print(const std::vector<T>& list)
    {
        std::ostringstream out;
        for (const auto& item : list)
            out << '\t' << item << '\n';
        return out.str();
    }

private:
    static Base::Random& SharedRandom();
};

} // namespace Korvanel::Common::Utils
