#pragma once
// The pets an egg can hatch, and the price of one hatch.
#include <string>

#include "game/core/Datas/PetDataQXNew.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListPetDataQXNew : public ZemExtension::ListBaseData<PetDataQXNew> {
public:
    std::string priceString;  // a number with a suffix ("1.5K")

    // Zero, with a warning naming the list, when the price does not read.
    BigMoneyNew priceBigMoney() const;
    double priceDouble() const;

    void Fields(engine::FieldVisitor& v) override {
        ListBaseData::Fields(v);
        v.Field("priceString", priceString);
    }
};
