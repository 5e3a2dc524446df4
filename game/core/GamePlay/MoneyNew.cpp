/*
 * Keeps the balance, its text and its saved copy in step: adding or spending changes money,
 * redraws the text and then saves. Start loads before the first draw.
 */
#include "game/core/GamePlay/MoneyNew.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/Managers/TutorialNew.h"

namespace {
// Enough for the first egg: the guide line to the egg stands shows from here.
constexpr double kGuideLineMoney = 10;
}  // namespace

void MoneyNew::Start() {
    LoadMoney();
    UpdateMoneyText();
}

void MoneyNew::AddMoney(const BigMoneyNew& amount) {
    money.Add(amount);
    UpdateMoneyText();
    TutorialNew* tutorial = TutorialNew::Ins();
    // Tests the balance after the gain: 8 plus 3 gives 11 and passes. Later gains ask again while
    // hasTriggeredTutorial stays false.
    if (tutorial && !tutorial->hasTriggeredTutorial && money >= BigMoneyNew(kGuideLineMoney))
        tutorial->SetLine();
    SaveMoney();
}

bool MoneyNew::SpendMoney(const BigMoneyNew& amount) {
    // An amount equal to the balance is allowed and leaves zero.
    if (money < amount) return false;
    money.Subtract(amount);
    if (glow && money >= BigMoneyNew(1)) glow->gameObject().SetActive(false);
    UpdateMoneyText();
    SaveMoney();
    return true;
}

void MoneyNew::LoadMoney() {
    money = BigMoneyNew();
    // A failed load is logged only when the key exists, so a first run with nothing saved stays
    // quiet.
    if (!money.Load(MoneyKey) && engine::Prefs::HasKey(MoneyKey))
        engine::Log::Error(
            engine::Format("Saved money under '{0}' is damaged ('{1}'); it reads 0 until the next save",
                           MoneyKey, engine::Prefs::GetString(MoneyKey)));
}

void MoneyNew::SaveMoney() {
    money.Save(MoneyKey);
    engine::Prefs::Save();
}

void MoneyNew::UpdateMoneyText() {
    if (moneyText) moneyText->SetText(money.ToString());
}
