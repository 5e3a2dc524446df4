#pragma once
// Authored placement of click-tutorial steps: where each step's hole sits in its parent.
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector.h"

namespace ZemExtension {

struct ClickTutorialData {
    engine::Vector2 AnchoredPosition{};
    engine::Vector2 AnchorMin{};
    engine::Vector2 AnchorMax{};
    engine::Vector2 SizeDelta{};

    void Fields(engine::FieldVisitor& v) {
        v.Field("AnchoredPosition", AnchoredPosition);
        v.Field("AnchorMin", AnchorMin);
        v.Field("AnchorMax", AnchorMax);
        v.Field("SizeDelta", SizeDelta);
    }
};

struct ListClickTutorialData {
    std::vector<ClickTutorialData> Steps;

    void Fields(engine::FieldVisitor& v) { v.Field("Steps", Steps); }
};

}  // namespace ZemExtension
