/*
 * Turns the bar's fill amount into an offset from its centre, every frame.
 */
#include "modules/zem/GUI/Widgets/ImageFillFollow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ZemExtension {

void ImageFillFollow::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    auto* imageRect = followImage ? followImage->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !imageRect) return;
    const float width = imageRect->Size().x;
    // A bar 200 wide filled to 0.75 gives 150 - 100 = 50; an empty one gives -100, its left end.
    rect->SetAnchoredPosition({width * followImage->FillAmount() - width * 0.5f, 0});
}

}  // namespace ZemExtension
