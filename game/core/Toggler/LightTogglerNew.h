#pragma once
// Switches a light on at intensity when open and off when closed, fading over timeDo
// seconds of game time on Open and Close. A new call replaces a fade still running.
#include "engine/render/Light.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/Toggler/RunningTweens.h"
#include "game/core/Toggler/TogglerNew.h"

class LightTogglerNew : public TogglerNew {
public:
    engine::Ref<engine::Light> _light;
    float intensity = 0;
    float timeDo = 0;  // seconds
    engine::Ease ease = engine::Ease::Linear;

    void SetState(bool isOpen) override;
    // Enables the light, fades it up, then reports.
    void Open(std::function<void()> finish) override;
    // Fades the light out, disables it, then reports.
    void Close(std::function<void()> finish) override;

    void Fields(engine::FieldVisitor& v) {
        TogglerNew::Fields(v);
        v.Field("_light", _light);
        v.Field("intensity", intensity);
        v.Field("timeDo", timeDo);
        v.Field("ease", ease);
    }

protected:
    std::string_view MissingReference() const override { return _light ? "" : "_light"; }

private:
    // A fade that carries this toggler's id; it stops once the light is destroyed.
    engine::Tween FadeTo(engine::Light& light, float target);

    RunningTweens running;
};
