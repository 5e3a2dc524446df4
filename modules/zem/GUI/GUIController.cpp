/*
 * Creates screens on demand and remembers them by name. GetGUI asks Cached first and calls
 * Instantiate only when no live screen of the wanted class is found. The find function carries the
 * screen class into this untyped code, so the template and its copy are searched for the same
 * component.
 */
#include "modules/zem/GUI/GUIController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"

namespace ZemExtension {

// A destroyed screen leaves an empty reference, so null means either never made or gone.
BaseGUI* GUIController::Cached(const std::string& guiName) const {
    for (const auto& [name, gui] : instantiatedGUIs)
        if (name == guiName) return gui.Get();
    return nullptr;
}

BaseGUI* GUIController::Instantiate(std::string_view subPath, const std::string& guiName, FindScreen find) {
    // For example "GUI/" + "Shop/" + the class name.
    const std::string path = resourcePath + std::string(subPath) + guiName;
    std::shared_ptr<engine::Template> screenTemplate = engine::Resources::Load<engine::Template>(path);
    // Checked on the template itself, so nothing is created when the component is missing.
    if (screenTemplate && find(screenTemplate->Root())) {
        LogInfor("Instantiated GUI: " + guiName);
        engine::GameObject* created = engine::Instantiate(screenTemplate->Root(), &transform());
        created->SetName(guiName);
        BaseGUI* gui = find(*created);
        // The camera is handed over only at creation; a later SetMainCamera affects screens made
        // after it.
        if (engine::Canvas* canvas = gui->MainCanvas()) canvas->SetWorldCamera(mainCamera.Get());
        // Reusing the entry keeps names unique, which matters because Cached stops at the first
        // match.
        auto entry = std::find_if(instantiatedGUIs.begin(), instantiatedGUIs.end(),
                                  [&](const auto& e) { return e.first == guiName; });
        if (entry != instantiatedGUIs.end())
            entry->second = gui;
        else
            instantiatedGUIs.emplace_back(guiName, gui);
        return gui;
    }
    LogError("Cant find " + guiName + ". Please check path and prefab name to instantiate this GUI.");
    return nullptr;
}

void GUIController::HideAllGUI() {
    for (auto& [name, gui] : instantiatedGUIs)
        if (gui) gui->Close();
}

void GUIController::SetMainCamera(engine::Camera* camera) {
    mainCamera = camera;
}

void GUIController::LogInfor(std::string_view content) const {
    // Only information lines depend on showLog; errors are always written.
    if (showLog) engine::Log::Info("[GuiController] " + std::string(content));
}

void GUIController::LogError(std::string_view content) const {
    engine::Log::Error("[GuiController] " + std::string(content));
}

}  // namespace ZemExtension
