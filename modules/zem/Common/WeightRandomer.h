#pragma once
// Picks items with chances proportional to their weights (weights below 1 never win).
#include <vector>

#include "modules/zem/Common/ListExtension.h"

namespace ZemExtension {

template <class T>
struct WeightData {
    T Data{};
    int Weight = 0;
};

template <class T>
class WeightRandomer {
public:
    void AddItem(T data, int weight) { items.push_back({std::move(data), weight}); }

    // With no item of weight 1 or more, any item with equal chance; default when empty.
    T GetRandomItem() const {
        int total = 0;
        for (const WeightData<T>& item : items) {
            if (item.Weight >= 1) total += item.Weight;
        }
        if (total == 0) return items.empty() ? T{} : ListExtension::RandomElement(items).Data;
        const int draw = engine::Random::Range(0, total);
        int sum = 0;
        for (const WeightData<T>& item : items) {
            if (item.Weight < 1) continue;
            sum += item.Weight;
            if (sum > draw) return item.Data;
        }
        return T{};
    }

    const std::vector<WeightData<T>>& Items() const { return items; }

private:
    std::vector<WeightData<T>> items;
};

}  // namespace ZemExtension
