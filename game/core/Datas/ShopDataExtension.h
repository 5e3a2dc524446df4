#pragma once
#include <concepts>
#include <memory>
#include <vector>

#include "modules/zem/Datas/LockedFeatureData.h"

namespace ShopDataExtension {

// The items of list that are not owned, in list order.
template <std::derived_from<ZemExtension::LockedFeatureData> T>
std::vector<std::shared_ptr<T>> LockedDatas(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> locked;
    for (const auto& data : list) {
        if (data && !data->IsOwned()) locked.push_back(data);
    }
    return locked;
}

}  // namespace ShopDataExtension
