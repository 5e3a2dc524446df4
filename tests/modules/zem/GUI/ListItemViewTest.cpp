/*
 * Displays lists of strings through a list view and checks how it recycles rows between calls. The
 * view first takes rows already below its parent, then spares left by a shorter list, and spawns
 * from the prefab only when both run out. Counters in the row and list subclasses record spawns,
 * redraws and display hooks, and the fixture reads the visible result back from the rows in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "modules/zem/GUI/ListItemView.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class NameRow : public ItemView<std::string> {
public:
    void ResetView() override { ++redraws; }
    int redraws = 0;
};

class NameList : public ListItemView<NameRow, std::string> {
public:
    int spawned = 0;
    int displays = 0;
    std::vector<int> displayed;

protected:
    void OnItemSpawned(NameRow&) override { ++spawned; }
    void OnItemDisplayed(NameRow& row, int index) override {
        // The row must already carry its index when this hook runs.
        EXPECT_EQ(row.Index(), index);
        displayed.push_back(index);
    }
    void OnDisplay() override { ++displays; }
};

class ListItemViewTest : public engine::testing::EngineFixture {
protected:
    ListItemViewTest() : templateRow(engine::GameObject::CreateDetached("Row")) {
        templateRow->AddComponent<NameRow>();
        engine::GameObject* parent = engine::GameObject::Create("Rows");
        // This row is under the parent before the list wakes, so the list can adopt it instead of
        // spawning one.
        engine::GameObject::Create("Laid out", &parent->transform())->AddComponent<NameRow>();
        engine::GameObject* holder = engine::GameObject::Create("List");
        // The holder is kept inactive until prefab and itemParent are set, since the list needs
        // both once it wakes.
        holder->SetActive(false);
        list = &holder->AddComponent<NameList>();
        list->prefab = templateRow->GetComponent<NameRow>();
        list->itemParent = &parent->transform();
        holder->SetActive(true);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& row : list->UsingItems()) {
            // Reading the data also checks that each row in use is active, so a reused spare that
            // stays hidden fails here.
            EXPECT_TRUE(row->gameObject().ActiveSelf());
            shown.push_back(row->HoldingData());
        }
        return shown;
    }

    std::unique_ptr<engine::GameObject> templateRow;
    NameList* list = nullptr;
};

TEST_F(ListItemViewTest, ReusesLaidOutRowsAndSparesBeforeMakingNewOnes) {
    list->Display(std::vector<std::string>{"a", "b", "c", "d", "e"});
    EXPECT_EQ(list->spawned, 4) << "the laid-out row serves first";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // These pointers are kept to prove by identity, later on, which rows became spares and in what
    // order.
    NameRow* fourth = list->UsingItems()[3].Get();
    NameRow* fifth = list->UsingItems()[4].Get();

    list->Display(std::vector<std::string>{"x", "y", "z"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x", "y", "z"}));
    ASSERT_EQ(list->UnuseItems().size(), 2u);
    EXPECT_EQ(list->UnuseItems()[0].Get(), fifth) << "the last row moves to the spares first";
    EXPECT_EQ(list->UnuseItems()[1].Get(), fourth);
    EXPECT_FALSE(fourth->gameObject().ActiveSelf());

    // Three rows in use plus two spares cover the five items, so spawned stays at 4.
    list->Display(std::vector<std::string>{"1", "2", "3", "4", "5"});
    EXPECT_EQ(list->spawned, 4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // Spares come back in a different order than they were made, so the sibling order must be
    // checked against the list order.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->UsingItems()[i]->transform().GetSiblingIndex(), i);
    // Row 0 received "a", "x" and "1", one redraw for each Display().
    EXPECT_EQ(list->UsingItems()[0]->redraws, 3) << "SetData redraws the row";
}

TEST_F(ListItemViewTest, EmptyListHidesEveryRowAndStillReportsTheDisplay) {
    list->Display(std::vector<std::string>{"a", "b"});
    list->Display(std::vector<std::string>{});
    EXPECT_TRUE(list->UsingItems().empty());
    EXPECT_EQ(list->UnuseItems().size(), 2u);
    for (const auto& row : list->UnuseItems())
        EXPECT_FALSE(row->gameObject().ActiveSelf());
    EXPECT_EQ(list->displays, 2);
    // Indices 0 and 1 come from the first call. The empty call reports no row, yet OnDisplay()
    // still runs, which makes displays 2.
    EXPECT_EQ(list->displayed, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace ZemExtension
