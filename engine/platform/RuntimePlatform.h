/*
 * Settles the target platform at compile time from the compiler's predefined macros and maps it to
 * a fixed name, both usable in constant expressions.
 */
#pragma once

#include <string_view>

namespace Engine {

enum class RuntimePlatform { Linux, Android, Windows, MacOS, Unknown };

// The platform this build was compiled for.
constexpr RuntimePlatform BuildPlatform()
{
#if defined(__ANDROID__)
    // Android toolchains define __linux__ as well, so this test has to come before the Linux one
    // or Android builds would report Linux.
    return RuntimePlatform::Android;
#elif defined(__linux__)
    return RuntimePlatform::Linux;
#elif defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#else
    return RuntimePlatform::Unknown;
#endif
}

constexpr std::string_view PlatformName(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::Linux: return "Linux";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::MacOS: return "MacOS";
    case RuntimePlatform::Unknown: break;
    }
    return "Unknown";
}

} // namespace Engine
