#pragma once
// Layers 0-31 with names, and masks over them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

namespace Layers {
inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
// -1 when no layer has this name.
int NameToLayer(std::string_view name);
// "" for an unnamed layer.
std::string LayerToName(int layer);
void SetName(int layer, std::string name);
}  // namespace Layers

struct LayerMask {
    uint32_t value = 0;

    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    // Unknown names are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return {value | o.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
