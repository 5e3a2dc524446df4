#pragma once
// Base of the managers placed in a scene: the one created last is the instance.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ZemExtension {

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The current instance, or null while none exists; never creates one.
    static T* Ins() { return instance.Get(); }

    void Awake() override {
        // An earlier instance stays alive and is not told.
        instance = static_cast<T*>(this);
        SetUp();
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
    virtual void SetUp() {}

private:
    inline static engine::Ref<T> instance;
};

}  // namespace ZemExtension
