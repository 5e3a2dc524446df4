/*
 * Builds a scroll view by hand, lets a SelectLevelList fill it from a row template, and checks the
 * rows that come out. Each entry given to Display becomes one row under the content object,
 * holding its own levels and reporting the template's size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "modules/zem/Samples/SelectLevelList.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

class SelectLevelItemRowTest : public engine::testing::EngineFixture {};

TEST_F(SelectLevelItemRowTest, RowsInAScrollViewTakeTheirLevelsAndTheirSize) {
    auto rowTemplate = engine::GameObject::CreateDetached("Row");
    rowTemplate->AddComponent<engine::RectTransform>().SetSizeDelta({300, 120});
    // The list is given only the address of this component, so the detached template has to stay
    // alive until Display has run.
    auto& rowPrefab = rowTemplate->AddComponent<SelectLevelItemRow>();

    engine::GameObject* view = engine::GameObject::Create("Levels");
    view->AddComponent<engine::RectTransform>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = engine::GameObject::Create("Content", &view->transform());
    scroll.SetContent(&content->AddComponent<engine::RectTransform>());
    // The view is inactive while the list is added, so prefab and itemParent are both set by the
    // time it is activated.
    view->SetActive(false);
    auto& list = view->AddComponent<SelectLevelList>();
    list.prefab = &rowPrefab;
    list.itemParent = &content->transform();
    view->SetActive(true);

    auto levels = [](int count) {
        ListSelectLevelItemData row;
        for (int id = 1; id <= count; ++id)
            row.datas.push_back({id});
        return row;
    };
    engine::LogCapture log;
    // The middle entry has no levels and must still produce a row.
    list.Display(std::vector<ListSelectLevelItemData>{levels(2), levels(0), levels(4)});
    ASSERT_EQ(list.UsingItems().size(), 3u);
    const size_t sizes[] = {2, 0, 4};
    for (size_t i = 0; i < 3; ++i) {
        SelectLevelItemRow& row = *list.UsingItems()[i];
        EXPECT_TRUE(row.isInit);
        EXPECT_EQ(row.HoldingData().datas.size(), sizes[i]);
        EXPECT_EQ(row.transform().Parent(), &content->transform());
        EXPECT_EQ(row.CurrentWidth, 300);
        EXPECT_EQ(row.CurrentHeight, 120);
    }
    const std::vector<engine::LogEntry> lines = log.Entries();
    // Each row logs one line; the first and last show the number of levels in their row.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "2");
    EXPECT_EQ(lines[2].text, "4");
}

}  // namespace
}  // namespace ZemExtension
