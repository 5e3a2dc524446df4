/*
 * Builds the axis set that Input starts with; entries are positional, negative keys before
 * positive, and omitted trailing values take the struct's defaults.
 */
#include "engine/input/InputAxis.h"

namespace engine {

std::vector<InputAxis> InputAxis::Defaults() {
    using enum KeyCode;
    return {
        {"Horizontal", Source::Keys, {A, LeftArrow}, {D, RightArrow}},
        {"Vertical", Source::Keys, {S, DownArrow}, {W, UpArrow}},
        {"Mouse X", Source::MouseX, {}, {}, 0.1f, 0, false},
        {"Mouse Y", Source::MouseY, {}, {}, 0.1f, 0, false},
        {"Jump", Source::Keys, {}, {Space}, 1000, 1000, false},
    };
}

}  // namespace engine
