#pragma once
// The player's money: shown in a text and saved under "Money" on every change, when the
// component is disabled and when the application quits.
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlay/BigMoneyNew.h"
#include "modules/zem/Extensions/Singleton.h"

class MoneyNew : public ZemExtension::Singleton<MoneyNew> {
public:
    // Parsing of authored amounts; in game/core/GamePlay/ConvertNumber.h.
    struct ConvertNumber;

    static constexpr std::string_view MoneyKey = "Money";

    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Image> glow;

    void Start() override;
    void OnDisable() override { SaveMoney(); }
    void OnApplicationQuit() override { SaveMoney(); }

    const BigMoneyNew& Moneyy() const { return money; }
    // Saves; the first time money reaches 10 it also asks for the guide line to the eggs.
    void AddMoney(const BigMoneyNew& amount);
    // False, changing nothing, when the money is short of the amount.
    bool SpendMoney(const BigMoneyNew& amount);
    // A damaged saved text is logged and leaves the money at zero until the next save.
    void LoadMoney();
    // Writes "Money" and flushes the store to storage.
    void SaveMoney();
    void UpdateMoneyText();

    void Fields(engine::FieldVisitor& v) {
        v.Field("moneyText", moneyText);
        v.Field("glow", glow);
    }

private:
    BigMoneyNew money;
};
