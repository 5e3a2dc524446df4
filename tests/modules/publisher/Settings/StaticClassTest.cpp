/*
 * Checks how an aspect ratio, width over height, is sorted into device types, first from bare
 * numbers and then through the main camera. A further test shares the app and reads the resulting
 * store address from the log, since the headless share sheet writes there.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/DesktopShareSheet.h"
#include "engine/services/DesktopUrlOpener.h"
#include "modules/publisher/Settings/StaticClass.h"
#include "tests/support/EngineFixture.h"

namespace Publisher {
namespace {

TEST(StaticClassTest, DeviceTypeFollowsTheAspectOnEitherSideOfSquare) {
    // The two sides are no mirror images: 1.2 is Normal in landscape, while 1.0, taken as
    // portrait, is Tablet.
    const std::pair<float, DeviceType> cases[] = {
        {1.5f, DeviceType::Tablet}, {1.2f, DeviceType::Normal}, {1.9f, DeviceType::Normal},
        {2.1f, DeviceType::Long},   {0.45f, DeviceType::Long},  {0.55f, DeviceType::Normal},
        {0.6f, DeviceType::Tablet}, {1.0f, DeviceType::Tablet},  // square counts as portrait
    };
    for (const auto& [aspect, type] : cases)
        EXPECT_EQ(StaticClass::DeviceTypeForAspect(aspect), type) << aspect;
}

class StaticClassCameraTest : public engine::testing::EngineFixture {};

TEST_F(StaticClassCameraTest, DeviceTypeReadsTheMainCameraAndIsNormalWithoutOne) {
    EXPECT_EQ(StaticClass::GetCurDeviceType(), DeviceType::Normal);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // An aspect of 2.1 gives Long, which cannot be mistaken for the Normal returned without a
    // camera.
    object->AddComponent<engine::Camera>().SetAspect(2.1f);
    EXPECT_EQ(StaticClass::GetCurDeviceType(), DeviceType::Long);
}

TEST_F(StaticClassCameraTest, SharingSendsTheStorePageOfThisApp) {
    engine.AddSystem<engine::DesktopUrlOpener>(
        engine::ServiceSettings::Urls{"xdg-open", "https", "store.test"}, engine::DisplayMode::Headless);
    engine.AddSystem<engine::DesktopShareSheet>(engine::DisplayMode::Headless);
    // Opened after the systems are added, so the single entry expected is the one from ShareApp.
    engine::LogCapture log;
    StaticClass::ShareApp();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text,
              "Share: https://store.test/store/apps/details?id=" + engine::Application::Identifier());
}

}  // namespace
}  // namespace Publisher
