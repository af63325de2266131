#pragma once

#include <string>
#include <string_view>

namespace Engine {

// One HTTP GET and, once it is done, how it ended. The client that made it finishes it;
// whoever asked watches IsDone() (a routine can wait on it from frame to frame).
class HttpRequest {
public:
    enum class Status {
        Pending,
        // A response with a status below 400; the body is its text.
        Success,
        // No response: the server could not be reached, the time-out passed, the certificate
        // was not trusted, the URL was refused. Error() says which.
        NetworkError,
        // A response with a status of 400 or more; StatusCode() and Body() tell the rest.
        HttpError,
    };

    explicit HttpRequest(std::string url)
        : url(std::move(url))
    {
    }

    [[nodiscard]] const std::string& Url() const { return url; }
    [[nodiscard]] bool IsDone() const { return status != Status::Pending; }
    [[nodiscard]] Status GetStatus() const { return status; }
    // The HTTP status of the response, 0 without one.
    [[nodiscard]] long StatusCode() const { return statusCode; }
    [[nodiscard]] const std::string& Body() const { return body; }
    // What went wrong, for a network error; empty otherwise.
    [[nodiscard]] const std::string& Error() const { return error; }

    // Called once by the client (or a test's fake) when the request ends; later calls are
    // ignored.
    void Finish(Status result, long httpStatus, std::string responseBody, std::string errorText = {});

private:
    std::string url;
    Status status = Status::Pending;
    long statusCode = 0;
    std::string body;
    std::string error;
};

} // namespace Engine
