/*
 * Extends a shop item with a character model; its fields are visited after the shop item's, while
 * ownership and use are inherited unchanged.
 */
#pragma once
#include <memory>

#include "engine/data/Template.h"
#include "game/core/Datas/ShopDataQXNew.h"

class SkinDataQXNew : public ShopDataQXNew {
public:
    std::shared_ptr<engine::Template> ModelPrefab;  // the character model

    void Fields(engine::FieldVisitor& v) override {
        ShopDataQXNew::Fields(v);
        v.Field("ModelPrefab", ModelPrefab);
    }
};
