#pragma once
// Base of the endless decorative animations. They start by themselves when autoPlay is set:
// before their first frame, or on every enable when StartInEnable().
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

class LoopingAnim : public engine::Behaviour {
public:
    bool autoPlay = true;
    bool startInEnable = false;

    bool StartInEnable() const { return MustStartInEnable() || startInEnable; }
    virtual bool MustStartInEnable() const { return false; }
    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Start() override {
        if (autoPlay && !StartInEnable()) Play();
    }
    void OnEnable() override {
        if (autoPlay && StartInEnable()) Play();
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("autoPlay", autoPlay);
        v.Field("startInEnable", startInEnable);
    }
};

}  // namespace ZemExtension
