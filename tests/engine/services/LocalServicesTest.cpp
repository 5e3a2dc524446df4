/*
 * Adds the local services to a headless engine and checks that each of six service interfaces can
 * be looked up afterwards through the static Engine::FindSystem.
 */
#include <gtest/gtest.h>

#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/HapticsService.h"
#include "engine/services/LocalServices.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/UrlOpener.h"
#include "tests/support/DataFolderFixture.h"

namespace engine {
namespace {

class LocalServicesTest : public testing::DataFolderFixture {};

TEST_F(LocalServicesTest, EachServiceIsFoundByItsInterface) {
    // An empty object is a valid settings file that names nothing, so it overrides none of the
    // bundled values.
    WriteFile(ServiceSettings::FileName, "{}");
    AddLocalServices(engine, DisplayMode::Headless);
    EXPECT_NE(Engine::FindSystem<AdService>(), nullptr);
    EXPECT_NE(Engine::FindSystem<AnalyticsService>(), nullptr);
    EXPECT_NE(Engine::FindSystem<RemoteConfigService>(), nullptr);
    EXPECT_NE(Engine::FindSystem<AttributionService>(), nullptr);
    EXPECT_NE(Engine::FindSystem<UrlOpener>(), nullptr);
    EXPECT_NE(Engine::FindSystem<HapticsService>(), nullptr);
}

}  // namespace
}  // namespace engine
