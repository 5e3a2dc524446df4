#pragma once
// Tween shortcuts for UI values. Each targets its component, so it stops when the object is
// destroyed and Tweens::Kill(component) reaches it. Seconds are durations.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

namespace Tweens {

Tween AnchorPos(RectTransform& rect, Vector2 end, float seconds);
Tween ColorTo(Graphic& graphic, Color end, float seconds);
// Only the alpha; the other channels stay as they are at each step.
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween FillAmount(Image& image, float end, float seconds);
// Types the text in (markup tags appear whole when the text supports rich text).
Tween TypeText(Text& text, std::string end, float seconds);

}  // namespace Tweens
}  // namespace engine
