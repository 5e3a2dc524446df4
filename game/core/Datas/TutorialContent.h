/*
 * Pairs a picture with a title as a plain value type, which TutorialDataNew stores by value in its
 * list instead of sharing it as an asset.
 */
#pragma once
// One page of a tutorial.
#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Sprite.h"

struct TutorialContent {
    std::shared_ptr<engine::Sprite> Image;
    std::string Title;

    void Fields(engine::FieldVisitor& v) {
        v.Field("Image", Image);
        v.Field("Title", Title);
    }
};
