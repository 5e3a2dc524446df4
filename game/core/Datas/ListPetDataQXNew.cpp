/*
 * Parses the hatch price text on each call, either to a big number or to a plain double.
 */
#include "game/core/Datas/ListPetDataQXNew.h"

#include "game/core/GamePlay/ConvertNumber.h"

BigMoneyNew ListPetDataQXNew::priceBigMoney() const {
    return MoneyNew::ConvertNumber::ParseToBigMoney(priceString, ID, "priceString");
}

double ListPetDataQXNew::priceDouble() const {
    return MoneyNew::ConvertNumber::ParseMoneyString(priceString);
}
