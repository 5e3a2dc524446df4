/*
 * Builds a tabbed screen over integers and checks that tabs are made from the data, that opening
 * selects the first one, and that a press displays data only when it changes the selection.
 * MakeScreen() wires a detached tab template into the screen and activates it, after which the
 * tabs exist even before Open().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "modules/zem/GUI/GroupGUI.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class ColorsGUI : public GroupGUI<int> {
public:
    std::vector<int> datas;
    std::vector<int> displayed;
    std::vector<int> Datas() override { return datas; }
    std::vector<std::string> Titles() override { return {"Red", "Deep_Blue"}; }
    void Display(const int& data) override { displayed.push_back(data); }
};

class GroupGUITest : public engine::testing::EngineFixture {
protected:
    ColorsGUI& MakeScreen(std::vector<int> datas) {
        engine::GameObject* root = engine::GameObject::Create("ColorsGUI");
        // Data, prefab and parent must be in place before activation, which is when the tabs are
        // built.
        root->SetActive(false);
        auto& screen = root->AddComponent<ColorsGUI>();
        screen.datas = std::move(datas);
        screen.tabPrefab = &tabTemplate->AddComponent<BaseTab<int>>();
        tabTemplate->AddComponent<engine::Button>();
        tabTemplate->AddComponent<engine::Text>();
        screen.tabPrefab->titleText = tabTemplate->GetComponent<engine::Text>();
        screen.tabsParent = &root->transform();
        root->SetActive(true);
        return screen;
    }
    // Each MakeScreen() call adds components to this one template, so a test should call it once.
    std::unique_ptr<engine::GameObject> tabTemplate = engine::GameObject::CreateDetached("Tab");
};

TEST_F(GroupGUITest, OpenSelectsTheFirstTabAndClicksSwitchOnlyToOthers) {
    ColorsGUI& screen = MakeScreen({10, 20});
    ASSERT_EQ(screen.Tabs().size(), 2u);
    // The underscore in the title "Deep_Blue" is shown as a line break.
    EXPECT_EQ(screen.Tabs()[1]->titleText->GetText(), "Deep\nBlue");
    screen.Open();
    Step();
    auto press = [&](int tab) { screen.Tabs()[tab]->gameObject().GetComponent<engine::Button>()->Press(); };
    press(0);  // already selected
    press(1);
    // 10 comes from Open(), the press on tab 0 adds nothing, and the press on tab 1 adds 20.
    EXPECT_EQ(screen.displayed, (std::vector<int>{10, 20}));
    EXPECT_FALSE(screen.Tabs()[0]->IsSelected());
    EXPECT_TRUE(screen.Tabs()[1]->IsSelected());
}

TEST_F(GroupGUITest, NoTabsOpenWithoutSelecting) {
    ColorsGUI& screen = MakeScreen({});
    screen.Open();
    // An index with no tab behind it is ignored, so Display() is not called.
    screen.SetTab(3);
    EXPECT_TRUE(screen.displayed.empty());
}

}  // namespace
}  // namespace ZemExtension
