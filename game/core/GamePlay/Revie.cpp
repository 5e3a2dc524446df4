/*
 * Runs the whole hide, wait and show cycle as one routine per call.
 */
#include "game/core/GamePlay/Revie.h"

#include "game/core/GamePlay/HealthNew.h"

void Revie::Recycle(engine::GameObject& obj, float delay, std::function<void()> callback) {
    StartRoutine(Respawn(obj, delay, std::move(callback)));
}

// Parameters are taken by value because they must survive the wait. If the object is gone by then,
// the callback is not called either.
engine::Routine Revie::Respawn(engine::Ref<engine::GameObject> obj, float delay,
                               std::function<void()> callback) {
    obj->SetActive(false);
    co_await engine::WaitForSeconds{delay};
    engine::GameObject* target = obj.Get();
    if (!target) co_return;
    target->SetActive(true);
    if (auto* health = target->GetComponent<HealthNew>()) health->HealFull();
    if (callback) callback();
}
