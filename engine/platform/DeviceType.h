#pragma once

namespace Engine {

// The kind of machine the game runs on; phones and tablets are both handheld.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

} // namespace Engine
