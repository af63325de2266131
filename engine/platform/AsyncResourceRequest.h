#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Resources;

// A resource load that completes on a later frame, when Resources::AdvanceFrame has done
// its work: texts and sounds on the next frame, pictures a slice of rows per frame. A
// routine waits for it with a condition on IsDone. A request nobody holds any more is
// dropped undone.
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
    // Does the next part of the load: a text or a sound whole, pictures while `pixelBudget`
    // (pixels of pictures still to decode this frame) lasts, lowering it by what they used
    // (at least a row while it is above 0); true once the load is over, with the resource
    // or without.
    virtual bool Advance(Resources& resources, std::int64_t& pixelBudget) = 0;
    // Ends the request, with whatever Advance found so far.
    void MarkDone() { done = true; }

    std::string path;
    bool done = false;
};

} // namespace Engine
