#pragma once
// Whether the services show things in a window or run headless (tests, the headless runner).

namespace engine {

enum class DisplayMode { Headless, Window };

}  // namespace engine
