#pragma once

#include "base/Delegate.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Base {

// Identifies one lambda subscription, so that it can be removed again.
struct Subscription {
    std::uint64_t id = 0;
    bool operator==(const Subscription&) const = default;
};

template <typename Signature>
class Multicast;

// A list of handlers called in subscription order: the machinery under Event and the
// engine's control events.
//
// Member handlers are added and removed by delegate (`Bind<&T::Handle>(this)`), so a
// removal can be written with a freshly made delegate; a lambda subscription returns a
// token instead. While it is being raised, handlers added run from the next raise on, and
// handlers removed are skipped at once: a handler may unsubscribe itself or others, and an
// object that unsubscribes as it goes away is never called afterwards. A handler may even
// destroy the list itself (a click that tears down its own button): the raise then ends
// without touching it. Raising allocates nothing.
template <typename... A>
class Multicast<void(A...)> {
public:
    using Handler = Delegate<void(A...)>;
    using Function = std::function<void(A...)>;

    Multicast() = default;
    Multicast(const Multicast&) = delete;
    Multicast& operator=(const Multicast&) = delete;
    ~Multicast()
    {
        for (RaiseGuard* guard = guards; guard != nullptr; guard = guard->outer)
            guard->destroyed = true;
    }

    void Add(Handler handler) { Append(Entry { handler, nullptr, 0 }); }

    // Removes the most recent subscription of an equal delegate; nothing when there is none.
    void Remove(Handler handler)
    {
        RemoveLast([&](const Entry& e) { return !e.function && e.handler == handler; });
    }

    [[nodiscard]] Subscription Subscribe(Function function)
    {
        Subscription token { ++lastToken };
        Append(Entry { Handler {}, std::move(function), token.id });
        return token;
    }

    void Unsubscribe(Subscription token)
    {
        RemoveLast([&](const Entry& e) { return e.function && e.token == token.id; });
    }

    void Clear()
    {
        for (auto& e : entries)
            e.alive = false;
        pending.clear();
        if (raising == 0)
            entries.clear();
    }

    void Raise(A... args)
    {
        const std::size_t count = entries.size();
        RaiseGuard guard { false, guards };
        guards = &guard;
        ++raising;
        struct Leave {
            Multicast* list;
            RaiseGuard& guard;
            ~Leave()
            {
                if (guard.destroyed)
                    return;
                list->guards = guard.outer;
                if (--list->raising == 0)
                    list->Settle();
            }
        } leave { this, guard };
        for (std::size_t index = 0; index < count; ++index) {
            // Entries never move while raising: additions wait in `pending`.
            const Entry& entry = entries[index];
            if (!entry.alive)
                continue;
            if (entry.function)
                entry.function(args...);
            else
                entry.handler(args...);
            if (guard.destroyed)
                return;
        }
    }

    // The number of live subscriptions.
    [[nodiscard]] std::size_t Count() const
    {
        std::size_t n = 0;
        for (const auto& e : entries)
            n += e.alive ? 1 : 0;
        for (const auto& e : pending)
            n += e.alive ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool HasHandlers() const { return Count() != 0; }

private:
    // One per raise in progress (raises nest), told when the list is destroyed under it.
    struct RaiseGuard {
        bool destroyed;
        RaiseGuard* outer;
    };

    struct Entry {
        Handler handler;
        Function function;
        std::uint64_t token = 0;
        bool alive = true;
    };

    void Append(Entry entry)
    {
        if (raising > 0)
            pending.push_back(std::move(entry));
        else
            entries.push_back(std::move(entry));
    }

    template <typename Predicate>
    void RemoveLast(Predicate matches)
    {
        if (RemoveLastIn(pending, matches))
            return;
        RemoveLastIn(entries, matches);
    }

    template <typename Predicate>
    bool RemoveLastIn(std::vector<Entry>& list, Predicate& matches)
    {
        for (std::size_t n = list.size(); n-- > 0;) {
            if (!list[n].alive || !matches(list[n]))
                continue;
            if (raising > 0)
                list[n].alive = false;
            else
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(n));
            return true;
        }
        return false;
    }

    // After the outermost raise: drop removed entries and admit the ones added meanwhile.
    void Settle()
    {
        std::erase_if(entries, [](const Entry& e) { return !e.alive; });
        for (auto& e : pending) {
            if (e.alive)
                entries.push_back(std::move(e));
        }
        pending.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    std::uint64_t lastToken = 0;
    int raising = 0;
    RaiseGuard* guards = nullptr;
};

} // namespace Base
