#pragma once

#include "engine/platform/AsyncResourceRequest.h"

#include <memory>
#include <utility>

namespace Engine {

// An asynchronous load of one resource of type T; Asset() is none until done, and stays
// none when the resource is missing.
template <typename T>
class ResourceRequest : public AsyncResourceRequest {
public:
    [[nodiscard]] const std::shared_ptr<const T>& Asset() const { return asset; }

protected:
    using AsyncResourceRequest::AsyncResourceRequest;
    void SetAsset(std::shared_ptr<const T> value) { asset = std::move(value); }

private:
    std::shared_ptr<const T> asset;
};

} // namespace Engine
