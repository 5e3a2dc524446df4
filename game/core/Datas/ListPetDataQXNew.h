#pragma once
// The pets an egg can hatch, and the price of one hatch.
#include <string>

#include "game/core/Datas/PetDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListPetDataQXNew : public ZemExtension::ListBaseData<PetDataQXNew> {
public:
    std::string priceString;  // a number with a suffix ("1.5K")

    void Fields(engine::FieldVisitor& v) override {
        ListBaseData::Fields(v);
        v.Field("priceString", priceString);
    }
};
