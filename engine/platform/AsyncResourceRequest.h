#pragma once

#include <string>

namespace Engine {

class Resources;

// A resource load that completes on a later frame: when Resources::Update runs next. A
// routine waits for it with a condition on IsDone.
class AsyncResourceRequest {
public:
    virtual ~AsyncResourceRequest() = default;
    AsyncResourceRequest(const AsyncResourceRequest&) = delete;
    AsyncResourceRequest& operator=(const AsyncResourceRequest&) = delete;

    [[nodiscard]] bool IsDone() const { return done; }
    [[nodiscard]] const std::string& Path() const { return path; }

protected:
    explicit AsyncResourceRequest(std::string path) : path(std::move(path)) { }

private:
    friend class Resources;
    // Loads the resource (or finds none) and marks the request done.
    void Complete(Resources& resources)
    {
        Load(resources);
        done = true;
    }
    // Ends the request with no resource, for a Resources object that goes away first.
    void Abandon() { done = true; }
    virtual void Load(Resources& resources) = 0;

    std::string path;
    bool done = false;
};

} // namespace Engine
