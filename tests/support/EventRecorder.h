#pragma once

#include "base/Event.h"
#include "engine/core/ActionEvent.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Support {

// Records emitted events as "Name" or "Name(arguments)" in the order they were raised, with
// their senders, so a test can compare the whole sequence at once.
//
// NOTE: it does not unsubscribe. Declare it before the objects it listens to, so that they
// (and their events) are gone before it is.
class EventRecorder {
public:
    void Record(std::string entry, const void* sender = nullptr)
    {
        entries.push_back(std::move(entry));
        senders.push_back(sender);
    }

    // `describe` turns the arguments into the text between the parentheses; without it only
    // the name is recorded.
    template <typename Args>
    void Listen(Base::Event<Args>& event, std::string name, std::function<std::string(const Args&)> describe = {})
    {
        (void)event.Subscribe([this, name = std::move(name), describe = std::move(describe)](const void* sender, const Args& args) {
            Record(describe ? name + "(" + describe(args) + ")" : name, sender);
        });
    }

    void Listen(Engine::ActionEvent& event, std::string name)
    {
        (void)event.Subscribe([this, name = std::move(name)] { Record(name); });
    }

    // A handler that records `name` when called, for binding where a callback is expected.
    std::function<void()> Recorded(std::string name)
    {
        return [this, name = std::move(name)] { Record(name); };
    }

    [[nodiscard]] const std::vector<std::string>& Entries() const { return entries; }
    [[nodiscard]] const std::vector<const void*>& Senders() const { return senders; }
    void Clear()
    {
        entries.clear();
        senders.clear();
    }

private:
    std::vector<std::string> entries;
    std::vector<const void*> senders;
};

} // namespace Support
