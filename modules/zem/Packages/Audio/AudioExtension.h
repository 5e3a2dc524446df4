#pragma once
#include <vector>

#include "modules/zem/Packages/Audio/AudioItem.h"

namespace ZemExtension::AudioExtension {

// Gives every item back to the audio manager in list order, then empties the list.
inline void Recyle(std::vector<AudioItem*>& items) {
    for (AudioItem* item : items) {
        if (item) item->Recyle();
    }
    items.clear();
}

}  // namespace ZemExtension::AudioExtension
