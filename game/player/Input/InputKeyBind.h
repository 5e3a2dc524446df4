#pragma once
// The action names: the only IDs that key bindings, on-screen buttons and readers use.
#include <string_view>

struct InputKeyBind {
    static constexpr std::string_view LeftHand = "LeftHand";
    static constexpr std::string_view RightHand = "RightHand";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Up = "Up";
    static constexpr std::string_view Down = "Down";
    static constexpr std::string_view Action = "Action";
};
