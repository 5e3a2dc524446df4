#pragma once
// A popup with one tab per data item, made when the screen is set up; each open selects
// OpenTabIndex() again. With no tabs, selecting one does nothing.
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "modules/zem/GUI/BasePopupGUI.h"
#include "modules/zem/GUI/BaseTab.h"

namespace ZemExtension {

template <class T>
class GroupGUI : public BasePopupGUI {
public:
    engine::Ref<BaseTab<T>> tabPrefab;
    engine::Ref<engine::Transform> tabsParent;

    void SetUp() override {
        BasePopupGUI::SetUp();
        SetDatas(Datas());
    }
    void Open() override {
        BasePopupGUI::Open();
        SetTab(OpenTabIndex());
    }

    virtual std::vector<T> Datas() = 0;
    // One title per data item, in the same order.
    virtual std::vector<std::string> Titles() = 0;
    virtual void Display(const T& data) = 0;
    virtual int OpenTabIndex() { return 0; }
    virtual void GoTo(int /*position*/) {}

    void SetTab(int index) {
        if (index >= 0 && index < static_cast<int>(tabs.size()) && tabs[index]) SetSelectedTab(*tabs[index]);
    }
    void SetPosition(int position) { GoTo(position); }
    void SetDatas(const std::vector<T>& datas) {
        if (!tabPrefab) return;
        const std::vector<std::string> titles = Titles();
        for (size_t i = 0; i < datas.size(); ++i) {
            BaseTab<T>* tab = engine::Instantiate(*tabPrefab, tabsParent.Get());
            tab->OnSelect = [this](BaseTab<T>& selected) { OnSelectTab(selected); };
            tab->SetData(datas[i]);
            tab->SetSelect(false);
            // Fewer titles than items is an authoring fault: the rest stay untitled.
            if (i < titles.size()) tab->SetTitle(titles[i]);
            tabs.emplace_back(tab);
        }
    }
    void OnSelectTab(BaseTab<T>& tab) { SetSelectedTab(tab); }
    void SetSelectedTab(BaseTab<T>& tab) {
        if (selectedTab) selectedTab->SetSelect(false);
        selectedTab = &tab;
        tab.SetSelect(true);
        Display(tab.Data());
    }
    const std::vector<engine::Ref<BaseTab<T>>>& Tabs() const { return tabs; }

    void Fields(engine::FieldVisitor& v) {
        BasePopupGUI::Fields(v);
        v.Field("tabPrefab", tabPrefab);
        v.Field("tabsParent", tabsParent);
    }

private:
    std::vector<engine::Ref<BaseTab<T>>> tabs;
    engine::Ref<BaseTab<T>> selectedTab;
};

}  // namespace ZemExtension
