#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "modules/zem/GUI/BaseGUIExtension.h"
#include "modules/zem/GUI/BasePauseGUI.h"
#include "modules/zem/GUI/ScreenKitTypes.h"

namespace ZemExtension {
namespace {

class ShopTestGUI : public BasePauseGUI {};
class HudTestGUI : public BaseGUI {};
class ShopTestButton : public engine::Behaviour {};

// Other tests of this program register screens of their own: only the names asked about
// are compared, in the order they appear.
std::vector<std::string> Among(const std::vector<std::string>& names, const std::vector<std::string>& asked) {
    std::vector<std::string> found;
    std::ranges::copy_if(names, std::back_inserter(found), [&](const std::string& name) {
        return std::ranges::find(asked, name) != asked.end();
    });
    return found;
}

TEST(BaseGUIExtensionTest, ListsEveryRegisteredScreenInRegistrationOrder) {
    RegisterScreenKitTypes();
    // After the framework, as the game registers; not in name order.
    engine::TypeRegistry::RegisterType<ShopTestGUI>("ShopTestGUI");
    engine::TypeRegistry::RegisterType<ShopTestButton>("ShopTestButton");
    engine::TypeRegistry::RegisterType<HudTestGUI>("HudTestGUI");

    const std::vector<std::string> screens = BaseGUIExtension::AllImplements();
    EXPECT_EQ(Among(screens, {"RateGUI", "ShopTestGUI", "HudTestGUI"}),
              (std::vector<std::string>{"RateGUI", "ShopTestGUI", "HudTestGUI"}));
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens.back(), "HudTestGUI");
    EXPECT_EQ(
        Among(screens, {"GUIAnim", "GUIController", "NoInternetGUI", "TransitionGUI", "ShopTestButton"}),
        std::vector<std::string>{})
        << "components that are no screens";
}

}  // namespace
}  // namespace ZemExtension
