#pragma once
// Base of the services that must always exist: the first Ins() makes a persistent object
// named "[Zem Extension] <class>" holding the service.
#include "engine/core/Behaviour.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "modules/zem/Extensions/TypeName.h"

namespace ZemExtension {

template <class T>
class AutoInstantiateSingletonZem : public engine::Behaviour {
public:
    // Creates the service when there is none (or its object was destroyed). Null only when
    // called again from inside the service's own SetUp, which would otherwise recurse.
    static T* Ins() {
        if (instance) return instance.Get();
        if (creating) {
            engine::Log::Error(engine::Format("{0}.Ins read during its own SetUp", ShortTypeName(typeid(T))));
            return nullptr;
        }
        creating = true;
        engine::GameObject* go =
            engine::GameObject::Create(engine::Format("[Zem Extension] {0}", ShortTypeName(typeid(T))));
        T& created = go->AddComponent<T>();
        instance = &created;
        engine::DontDestroyOnLoad(*go);
        creating = false;
        return instance.Get();
    }

    // SetUp runs before the instance is stored, so it must not read Ins().
    void Awake() override { SetUp(); }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
    virtual void SetUp() {}

private:
    inline static engine::Ref<T> instance;
    inline static bool creating = false;
};

}  // namespace ZemExtension
