/*
 * Records a request's outcome at most once: the first result other than Pending sticks and ends
 * the wait.
 */
#include "engine/platform/HttpRequest.h"

#include <utility>

namespace Engine {

void HttpRequest::Finish(Status result, long httpStatus, std::string responseBody, std::string errorText)
{
    if (IsDone() || result == Status::Pending)
        return;
    status = result;
    statusCode = httpStatus;
    body = std::move(responseBody);
    error = std::move(errorText);
}

} // namespace Engine
