#pragma once
// Binds a data list to rows under itemParent: rows are made from prefab only when there
// are fewer rows than items; surplus rows stay hidden as spares. The list never destroys
// its rows.
#include <concepts>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "modules/zem/GUI/ItemView.h"

namespace ZemExtension {

template <class T, class S>
requires std::derived_from<T, ItemView<S>>
class ListItemView : public engine::Behaviour {
public:
    engine::Ref<T> prefab;
    engine::Ref<engine::Transform> itemParent;

    // Rows laid out under itemParent in the template are the first spares.
    void Awake() override {
        if (itemParent)
            for (T* row : itemParent->gameObject().template GetComponentsInChildren<T>())
                unuseItems.emplace_back(row);
    }

    // Each element must convert to S (a list of a derived data class passes as is).
    template <class Z>
    void Display(const std::vector<Z>& datas) {
        usingItems.insert(usingItems.end(), unuseItems.begin(), unuseItems.end());
        unuseItems.clear();
        std::erase_if(usingItems, [](const engine::Ref<T>& row) { return !row; });
        while (usingItems.size() < datas.size()) {
            T* row = engine::Instantiate(*prefab, itemParent.Get());
            OnItemSpawned(*row);
            usingItems.emplace_back(row);
        }
        for (size_t i = 0; i < usingItems.size(); ++i) {
            T& row = *usingItems[i];
            if (i < datas.size()) {
                row.gameObject().SetActive(true);
                row.SetData(S(datas[i]), static_cast<int>(i));
                row.transform().SetSiblingIndex(static_cast<int>(i));
                OnItemDisplayed(row, static_cast<int>(i));
            } else {
                row.gameObject().SetActive(false);
            }
        }
        while (usingItems.size() > datas.size()) {
            unuseItems.push_back(usingItems.back());
            usingItems.pop_back();
        }
        OnDisplay();
    }

    // Redraws the rows in use without rebinding them.
    void ResetView() {
        for (const auto& row : usingItems)
            if (row) row->ResetView();
    }
    void AddUseItem(T& item) {
        item.transform().SetParent(itemParent.Get());
        usingItems.emplace_back(&item);
        item.gameObject().SetActive(true);
    }
    void AddUnuseItem(T& item) {
        item.transform().SetParent(itemParent.Get());
        unuseItems.emplace_back(&item);
        item.gameObject().SetActive(false);
    }

    const std::vector<engine::Ref<T>>& UsingItems() const { return usingItems; }
    const std::vector<engine::Ref<T>>& UnuseItems() const { return unuseItems; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("prefab", prefab);
        v.Field("itemParent", itemParent);
    }

protected:
    virtual void OnDisplay() {}
    // Only for rows newly made from prefab, before they are bound.
    virtual void OnItemSpawned(T& /*item*/) {}
    virtual void OnItemDisplayed(T& /*item*/, int /*index*/) {}

private:
    std::vector<engine::Ref<T>> unuseItems;
    std::vector<engine::Ref<T>> usingItems;
};

}  // namespace ZemExtension
