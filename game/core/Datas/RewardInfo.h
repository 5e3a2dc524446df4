#pragma once
// One reward a random gift or a map pickup can give.
#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"

struct RewardInfo {
    std::string key;  // a reward key, "boost_speed" and so on
    std::shared_ptr<engine::Sprite> icon;
    float weight = 1;  // share in the random draw

    void Fields(engine::FieldVisitor& v) {
        v.Field("key", key);
        v.Field("icon", icon);
        v.Field("weight", weight);
    }
};
