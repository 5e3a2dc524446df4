/*
 * Plain records that name their fields to a visitor: a level holds an id, and a list of levels
 * makes up one row.
 */
#pragma once
// The level-select sample's records.
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace ZemExtension {

struct SelectLevelItemData {
    int id = 0;
    void Fields(engine::FieldVisitor& v) { v.Field("id", id); }
};

struct ListSelectLevelItemData {
    std::vector<SelectLevelItemData> datas;
    void Fields(engine::FieldVisitor& v) { v.Field("datas", datas); }
};

}  // namespace ZemExtension
