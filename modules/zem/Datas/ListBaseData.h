#pragma once
// A data asset holding an ordered list of assets, looked up by ID (first match wins).
#include <memory>
#include <string_view>
#include <vector>

#include "modules/zem/Datas/BaseData.h"

namespace ZemExtension {

template <class T>
class ListBaseData : public BaseData {
public:
    std::vector<std::shared_ptr<T>> Datas;

    // Null when no element has the ID.
    std::shared_ptr<T> GetData(std::string_view id) const {
        for (const auto& data : Datas) {
            if (data && data->HasSameID(id)) return data;
        }
        return nullptr;
    }
    bool Has(std::string_view id) const { return GetData(id) != nullptr; }
    // -1 when absent.
    int GetIndex(const BaseData& baseData) const {
        for (size_t i = 0; i < Datas.size(); ++i) {
            if (Datas[i] && Datas[i]->HasSameID(baseData)) return static_cast<int>(i);
        }
        return -1;
    }

    void Fields(engine::FieldVisitor& v) override {
        BaseData::Fields(v);
        v.Field("Datas", Datas);
    }
};

}  // namespace ZemExtension
