#pragma once
// Base of every authored data asset: the ID that saved records are keyed by, texts, icon
// and sort order.
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace ZemExtension {

class BaseData : public engine::DataAsset {
public:
    std::string ID;  // exact, case-sensitive
    std::string Name;
    std::string Description;
    std::shared_ptr<engine::Sprite> Avatar;  // a picture's resource path in content
    int SortPriority = 0;

    bool HasSameID(const BaseData& data) const { return ID == data.ID; }
    bool HasSameID(std::string_view compareID) const { return ID == compareID; }

    void Fields(engine::FieldVisitor& v) override {
        v.Field("ID", ID);
        v.Field("Name", Name);
        v.Field("Description", Description);
        v.Field("Avatar", Avatar);
        v.Field("SortPriority", SortPriority);
    }
};

}  // namespace ZemExtension
