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
    WriteFile(ServiceSettings::FileName, "{}");
    AddLocalServices(engine, DisplayMode::Headless);
    EXPECT_NE(engine.GetSystem<AdService>(), nullptr);
    EXPECT_NE(engine.GetSystem<AnalyticsService>(), nullptr);
    EXPECT_NE(engine.GetSystem<RemoteConfigService>(), nullptr);
    EXPECT_NE(engine.GetSystem<AttributionService>(), nullptr);
    EXPECT_NE(engine.GetSystem<UrlOpener>(), nullptr);
    EXPECT_NE(engine.GetSystem<HapticsService>(), nullptr);
}

}  // namespace
}  // namespace engine
