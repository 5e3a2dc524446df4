/*
 * Takes a preferred width and height from the layout group or text beside the rectangle and writes
 * them for the axes set to fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
float Preferred(const RectTransform& rect, int axis) {
    // A group wins over a text; with neither, the current size comes back and Fit changes nothing.
    if (const auto* group = rect.GetComponent<LayoutGroup>()) return group->PreferredSize()[axis];
    if (const auto* text = rect.GetComponent<Text>())
        return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    return rect.Size()[axis];
}
}  // namespace

void ContentSizeFitter::Fit() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Width first: a text's preferred height depends on it.
    const FitMode modes[2] = {horizontalFit_, verticalFit_};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] != FitMode::PreferredSize) continue;
        // Measured inside the loop, so the second pass sees the width the first one set.
        const float preferred = Preferred(*rect, axis);
        if (rect->Size()[axis] != preferred) rect->SetSizeWithCurrentAnchors(axis, preferred);
    }
}

}  // namespace engine
