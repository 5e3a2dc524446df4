#pragma once
// An image the drawing backend uploads; the model keeps only what code asks of it.
#include <string>

#include "engine/core/Asset.h"

namespace engine {

struct Texture : Asset {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
};

}  // namespace engine
