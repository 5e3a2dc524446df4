/*
 * Keeps one table of layer names for the whole program and turns names into layer numbers and bit
 * masks. The table is built at its first use, and SetName changes it in place, so later lookups
 * see the new name.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

namespace Layers {

int NameToLayer(std::string_view name) {
    for (int i = 0; i < kCount; ++i) {
        // Unnamed layers are skipped, so an empty name gives -1 and not 3. If two layers share a
        // name, the lower number wins.
        if (!Names()[i].empty() && Names()[i] == name) return i;
    }
    return -1;
}

std::string LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[layer] : std::string();
}

void SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

}  // namespace Layers

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = Layers::NameToLayer(name);
        // "Default" and "Water" set bits 0 and 4, giving 17. The unsigned 1u lets layer 31 use the
        // top bit.
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
