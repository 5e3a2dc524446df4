#pragma once
// The per-frame hooks a behaviour type overrides, read from the type when a behaviour is
// added, so that each frame calls a hook only on the behaviours that have one.
#include <concepts>
#include <cstdint>

namespace engine {

class Behaviour;

using FrameHooks = uint8_t;
inline constexpr FrameHooks FixedUpdateHook = 1;
inline constexpr FrameHooks UpdateHook = 2;
inline constexpr FrameHooks LateUpdateHook = 4;
inline constexpr FrameHooks AllFrameHooks = FixedUpdateHook | UpdateHook | LateUpdateHook;

// A hook counts unless &T::Hook still names Behaviour's own empty one. One that can't be
// named from here (declared private) counts too: a wasted call, never a lost one.
template <class T>
constexpr FrameHooks FrameHooksOf() {
    using BaseHook = void (Behaviour::*)();
    FrameHooks hooks = 0;
    if constexpr (!requires {
                      { &T::FixedUpdate } -> std::same_as<BaseHook>;
                  })
        hooks |= FixedUpdateHook;
    if constexpr (!requires {
                      { &T::Update } -> std::same_as<BaseHook>;
                  })
        hooks |= UpdateHook;
    if constexpr (!requires {
                      { &T::LateUpdate } -> std::same_as<BaseHook>;
                  })
        hooks |= LateUpdateHook;
    return hooks;
}

}  // namespace engine
