#pragma once
// The identifier of an animator parameter or state name (32-bit FNV-1a), so callers can
// look the name up once and pass the number every frame.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
