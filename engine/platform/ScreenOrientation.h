#pragma once

namespace Engine {

enum class ScreenOrientation { Portrait, Landscape };

} // namespace Engine
