/*
 * Lets a test see how code copes when reading, writing or saving preferences fails.
 */
#pragma once

#include "engine/platform/IPlayerPrefs.h"

#include <stdexcept>

namespace Engine {

// A preference store whose every call throws, for the error paths of the layers above.
class FailingPlayerPrefs final : public IPlayerPrefs {
public:
    // A type of its own lets a test tell this failure from other errors, while handlers for
    // std::runtime_error or std::exception still catch it.
    class Failure : public std::runtime_error {
    public:
        Failure()
            : std::runtime_error("the preference store failed")
        {
        }
    };

    [[nodiscard]] bool HasKey(std::string_view) override { throw Failure(); }
    // The default passed in is not returned, so callers cannot mistake the failure for an absent
    // key.
    [[nodiscard]] std::int32_t GetInt(std::string_view, std::int32_t) override { throw Failure(); }
    [[nodiscard]] float GetFloat(std::string_view, float) override { throw Failure(); }
    [[nodiscard]] std::string GetString(std::string_view, std::string_view) override { throw Failure(); }
    void SetInt(std::string_view, std::int32_t) override { throw Failure(); }
    void SetFloat(std::string_view, float) override { throw Failure(); }
    void SetString(std::string_view, std::string_view) override { throw Failure(); }
    void DeleteKey(std::string_view) override { throw Failure(); }
    void Save() override { throw Failure(); }
};

} // namespace Engine
