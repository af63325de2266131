#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

// Non-owning registrations that may come and go while they are being called: a removal
// leaves a hole that is closed after the walk, and one added during a walk is called from
// the next walk on.
template <typename T>
class RegistrationList {
public:
    void Add(T& item)
    {
        if (std::find(items.begin(), items.end(), &item) == items.end())
            items.push_back(&item);
    }
    void Remove(T& item)
    {
        auto it = std::find(items.begin(), items.end(), &item);
        if (it == items.end())
            return;
        *it = nullptr;
        Compact();
    }
    template <typename F>
    void ForEach(F&& call)
    {
        const std::size_t count = items.size();
        ++walking;
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = items[i])
                call(*item);
        }
        --walking;
        Compact();
    }
    // Whether `test` holds for one of the items; nothing may come or go meanwhile.
    template <typename F>
    [[nodiscard]] bool Any(F&& test) const
    {
        return std::any_of(items.begin(), items.end(), [&test](const T* p) { return p != nullptr && test(*p); });
    }
    [[nodiscard]] std::size_t Count() const
    {
        return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](T* p) { return p != nullptr; }));
    }

private:
    void Compact()
    {
        if (walking == 0)
            std::erase(items, nullptr);
    }

    std::vector<T*> items;
    int walking = 0;
};

} // namespace Engine
