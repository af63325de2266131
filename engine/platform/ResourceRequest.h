#pragma once

#include "engine/platform/AsyncResourceRequest.h"

#include <memory>
#include <string_view>

namespace Engine {

// An asynchronous load of one resource of type T; Asset() is none until done, and stays
// none when the resource is missing.
template <typename T>
class ResourceRequest final : public AsyncResourceRequest {
public:
    using Loader = std::shared_ptr<const T> (*)(Resources&, std::string_view);

    ResourceRequest(std::string path, Loader loader)
        : AsyncResourceRequest(std::move(path))
        , loader(loader)
    {
    }

    [[nodiscard]] const std::shared_ptr<const T>& Asset() const { return asset; }

private:
    void Load(Resources& resources) override { asset = loader(resources, Path()); }

    Loader loader;
    std::shared_ptr<const T> asset;
};

} // namespace Engine
