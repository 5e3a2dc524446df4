/*
 * Runs a one-button tutorial from request to callback. RegisterOverlay hands ZemEManager a
 * function that takes an overlay from the pool and calls Show, which fits the mask to the button
 * and subscribes to its click. Either that click or the overlay being disabled leads to
 * FinishTutorial, where the showing flag lets just the first of them run the callback and recycle
 * the object.
 */
#include "modules/zem/Packages/ClickTutorial/ClickTutorial.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "modules/zem/Extensions/ZemEManager.h"
#include "modules/zem/Pool/PoolObjects.h"

namespace ZemExtension {

void ClickTutorial::RegisterOverlay() {
    ZemEManager::SetClickTutorialOverlay(
        [](engine::Transform& canvas, engine::Transform& button, std::function<void()> done) {
            auto overlay = engine::Resources::Load<engine::Template>("Prefabs/ClickTutorial");
            const ClickTutorial* prefab = overlay ? overlay->Root().GetComponent<ClickTutorial>() : nullptr;
            auto* target = button.gameObject().GetComponent<engine::Button>();
            // A false result means that done has not been called, so the caller gets no finish
            // report for this request.
            if (!prefab || !target) return false;
            ClickTutorial* tutorial = PoolObjects::Ins()->Spawn(*prefab, &canvas);
            if (!tutorial) return false;
            tutorial->Show(*target, std::move(done));
            return true;
        });
}

void ClickTutorial::Show(engine::Button& button, std::function<void()> finish) {
    // On a freshly spawned overlay showing is still false here, so a disable caused by Recycle
    // does not run finish again.
    if (!button.gameObject().ActiveInHierarchy()) {
        if (finish) finish();
        Recycle();
        return;
    }
    if (root) {
        // Spawn resets local position and rotation but not scale or size, so a reused overlay is
        // restored here: anchors (0, 0) to (1, 1) with zero offsets fill the parent.
        root->transform().SetLocalScale({1, 1, 1});
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({1, 1});
        root->SetOffsetMin({0, 0});
        root->SetOffsetMax({0, 0});
    }
    currentButton = &button;
    onFinish = std::move(finish);
    showing = true;
    clickToken = button.onClick.Subscribe(*this, [this] { FinishTutorial(); });
    if (handAnim) handAnim->SetTrigger("Play");
    if (mask) {
        if (auto* buttonRect = button.gameObject().GetComponent<engine::RectTransform>())
            mask->SetSizeDelta(buttonRect->Size());
        mask->transform().SetPosition(button.transform().Position());
    }
    const engine::Vector3 buttonPosition = button.transform().Position();
    const engine::Vector3 maskPosition = mask ? mask->transform().Position() : engine::Vector3{};
    if (root) engine::Log::Info(engine::Format("Root: ({0}, {1})", root->OffsetMin().x, root->OffsetMin().y));
    engine::Log::Info(engine::Format("Tutorial for {0}: ", button.gameObject().Name()));
    engine::Log::Info(engine::Format("Button Position: ({0}, {1}, {2})", buttonPosition.x, buttonPosition.y,
                                     buttonPosition.z));
    engine::Log::Info(
        engine::Format("Mask Position: ({0}, {1}, {2})", maskPosition.x, maskPosition.y, maskPosition.z));
}

void ClickTutorial::FinishTutorial() {
    if (!showing) return;
    // Cleared before the callback and Recycle, because recycling deactivates the object and
    // OnDisable calls this method again.
    showing = false;
    if (currentButton) currentButton->onClick.Unsubscribe(clickToken);
    // The member is already empty while the callback runs. The overlay is not yet back in the pool
    // then, so a tutorial spawned by the callback gets another instance.
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish();
    Recycle();
}

void ClickTutorial::OnDisable() {
    FinishTutorial();
}

}  // namespace ZemExtension
