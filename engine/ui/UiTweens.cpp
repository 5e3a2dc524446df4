/*
 * Builds tweens from small lambdas that read and write one property of a UI component. The lambdas
 * outlive the call that makes them, so they capture a Ref by value instead of the reference passed
 * in, and SetTarget then ties the tween to the component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::Tweens {

Tween AnchorPos(RectTransform& rect, Vector2 end, float seconds) {
    Ref<RectTransform> r(rect);
    return To<Vector2>([r] { return r->AnchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); },
                       end, seconds)
        .SetTarget(rect);
}

Tween ColorTo(Graphic& graphic, Color end, float seconds) {
    Ref<Graphic> g(graphic);
    return To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, seconds)
        .SetTarget(graphic);
}

// Getter and setter carry the whole colour because a Graphic has its alpha inside it; a
// CanvasGroup's alpha is a plain float and uses To.
Tween Fade(Graphic& graphic, float alpha, float seconds) {
    Ref<Graphic> g(graphic);
    return ToAlpha([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, alpha, seconds)
        .SetTarget(graphic);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    Ref<CanvasGroup> g(group);
    return To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, seconds)
        .SetTarget(group);
}

Tween FillAmount(Image& image, float end, float seconds) {
    Ref<Image> i(image);
    return To<float>([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, end, seconds)
        .SetTarget(image);
}

// Takes no getter, so the tween isn't handed the current string. Rich text support is read once,
// here; switching it later doesn't affect a running tween.
Tween TypeText(Text& text, std::string end, float seconds) {
    Ref<Text> t(text);
    return Tweens::TypeText([t](std::string s) { t->SetText(std::move(s)); }, std::move(end), seconds,
                            text.SupportRichText())
        .SetTarget(text);
}

}  // namespace engine::Tweens
