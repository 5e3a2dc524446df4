/*
 * Turns the authored amount texts of a level row into big numbers, parsing afresh on each call, so
 * callers that need a value repeatedly should hold on to it.
 */
#include "game/core/Datas/LevelDataQXNew.h"

#include "game/core/GamePlay/ConvertNumber.h"

BigMoneyNew LevelDataQXNew::requiredExpBig() const {
    return MoneyNew::ConvertNumber::ParseToBigMoney(requiredExp);
}

BigMoneyNew LevelDataQXNew::damageBig() const {
    return MoneyNew::ConvertNumber::ParseToBigMoney(damage);
}

BigMoneyNew LevelDataQXNew::maxHealthBig() const {
    return MoneyNew::ConvertNumber::ParseToBigMoney(maxHealth);
}
