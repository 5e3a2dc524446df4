/*
 * Answers questions about platform and screen shape and carries out the rate, more-games and share
 * actions. The link and the rate flag live in the saved preferences, while opening and sharing use
 * engine systems looked up at each call and do nothing when these are missing.
 */
#include "modules/publisher/Settings/StaticClass.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/data/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"

namespace Publisher::StaticClass {

std::string MoreGameLink() {
    return engine::Prefs::GetString(MORE_GAME);
}

void SetMoreGameLink(const std::string& link) {
    engine::Prefs::SetString(MORE_GAME, link);
}

bool IsAndroid() {
    return true;
}

bool IsIOS() {
    return false;
}

DeviceType GetCurDeviceType() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? DeviceTypeForAspect(camera->Aspect()) : DeviceType::Normal;
}

DeviceType DeviceTypeForAspect(float aspect) {
    if (aspect > 1) {
        // Landscape tablets run from 4:3 up to, but not including, 71:40 (1.775): 16:10 is Tablet,
        // 16:9 (about 1.778) is Normal and 20:9 is Long.
        if (aspect >= 4.0f / 3 && aspect < 71.0f / 40) return DeviceType::Tablet;
        return aspect >= 2 ? DeviceType::Long : DeviceType::Normal;
    }
    // Portrait, with a square screen included: 9:20 (0.45) is Long, 9:16 (0.5625) lies just below
    // 40:71 (about 0.563) and is Normal, 3:4 is Tablet.
    if (aspect <= 0.5f) return DeviceType::Long;
    return aspect > 40.0f / 71 ? DeviceType::Tablet : DeviceType::Normal;
}

void RateApp() {
    engine::Prefs::SetInt(RATE, 1);
}

void MoreGame() {
    const std::string link = MoreGameLink();
    if (link.empty()) {
        RateApp();
        return;
    }
    if (auto* opener = engine::Engine::FindSystem<engine::UrlOpener>()) opener->OpenUrl(link);
}

void ShareApp() {
    auto* opener = engine::Engine::FindSystem<engine::UrlOpener>();
    auto* share = engine::Engine::FindSystem<engine::ShareSheet>();
    if (opener && share) share->ShareText(opener->StorePageLink() + engine::Application::Identifier());
}

}  // namespace Publisher::StaticClass
