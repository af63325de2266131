#pragma once

#include "base/TimeSpan.h"
#include "engine/platform/HttpRequest.h"

#include <memory>
#include <string_view>

namespace Engine {

// HTTP GET with a time-out. Requests run on the main thread and finish on a later frame;
// the client never throws, every failure ends in the request's status.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual std::shared_ptr<HttpRequest> Get(std::string_view url, Base::TimeSpan timeout) = 0;
};

} // namespace Engine
