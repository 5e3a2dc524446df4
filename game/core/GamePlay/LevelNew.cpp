/*
 * Turns experience gains into level progress and announces the result. Gains arrive through the
 * static events or direct calls and meet in AddExp, which updates the table and the bar and, when
 * the level has changed, raises the events and presents the new level. The level and experience
 * live in the shared level table, which is saved when the component is disabled. Start subscribes
 * to the events and OnDisable gives the subscriptions back through the stored tokens.
 */
#include "game/core/GamePlay/LevelNew.h"

#include "engine/core/EngineError.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Managers/AppRemoteDatasQXNew.h"
#include "game/core/Managers/DataManagerQXNew.h"
#include "game/screens/LevelUpGUIQXNew.h"
#include "game/screens/PlayGUIQXNew.h"
#include "game/screens/SkinCollectionNew.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Pool/PoolObjects.h"

namespace {
// Level-up screens below this level keep the skin picture's aspect.
constexpr int kNativeImageBelowLevel = 15;
}  // namespace

// The event is a function-local static, built on the first call, so a subscriber or sender can use
// it before a level component exists. The three accessors below work the same way.
engine::Event<const BigMoneyNew&>& LevelNew::OnAddExp() {
    static engine::Event<const BigMoneyNew&> event;
    return event;
}

engine::Event<>& LevelNew::OnRewardExp() {
    static engine::Event<> event;
    return event;
}

engine::Event<bool>& LevelNew::OnRewardBoostExp() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<int>& LevelNew::OnLevelUp() {
    static engine::Event<int> event;
    return event;
}

// Every access to the table goes through here, so a missing asset ends in an error naming the
// object instead of a null dereference.
ListLevelDataQXNew& LevelNew::Table() const {
    if (!levelDataList)
        throw engine::EngineError("LevelNew on '" + gameObject().Name() + "' has no levelDataList");
    return *levelDataList;
}

void LevelNew::Start() {
    addExpToken = OnAddExp().Subscribe(*this, [this](const BigMoneyNew& amount) { AddExp(amount); });
    boostToken = OnRewardBoostExp().Subscribe(*this, [this](bool isUse) { Boost(isUse); });
    rewardExpToken = OnRewardExp().Subscribe(*this, [this] { RewardExp(); });
    if (!levelDataList) {
        engine::Log::Error("LevelManager: levelDataList chưa được gán trong Inspector!");
        return;
    }
    // From here on the table is known to exist. The saved level is pushed out once, so the bar,
    // label, player stats and skin match it before any experience is gained.
    UpdateBar();
    ShowLevel();
    PlayerQXNew::OnChangeStats().Raise(CurrentMaxHealth(), CurrentDamage());
    DataManagerQXNew::OnChangeUsingSkin().Raise(Table().CurrentSkinData());
}

void LevelNew::OnDisable() {
    OnAddExp().Unsubscribe(addExpToken);
    OnRewardBoostExp().Unsubscribe(boostToken);
    OnRewardExp().Unsubscribe(rewardExpToken);
    if (levelDataList) levelDataList->Save();
}

void LevelNew::AddExp(const BigMoneyNew& amount) {
    ListLevelDataQXNew& table = Table();
    const int levelBefore = table.CurrentLevel();
    // At the top level there is nothing to climb to, so the boost is not applied and the sum is
    // capped. With 90 of 100 and a gain of 30, the stored value is 100.
    if (levelBefore >= table.MaxLevel()) {
        const BigMoneyNew filled = table.CurrentExp().AddBy(amount);
        const BigMoneyNew required = ExpToNextLevel();
        table.SetCurrentExp(filled < required ? filled : required);
        UpdateBar();
        return;
    }
    // The amount is a const reference that belongs to the caller, so the doubling works on a copy.
    BigMoneyNew gain = amount;
    if (isBoost) gain.Multiply(2.0);
    table.AddExp(gain);
    UpdateBar();
    const int level = table.CurrentLevel();
    // Comparing levels before and after makes one call present at most one level-up: going from 3
    // to 6 raises OnLevelUp once, with 6.
    if (level == levelBefore) return;

    OnLevelUp().Raise(level);
    PlayerQXNew::OnChangeStats().Raise(CurrentMaxHealth(), CurrentDamage());
    ShowLevel();
    if (ZemExtension::AudioManager* audio = ZemExtension::AudioManager::Ins()) audio->PlaySFX(CurrentSound());
    const AppRemoteDatasQXNew* remote = AppRemoteDatasQXNew::Ins();
    if (remote && remote->UseRate && level == remote->LevelShowRate) {
        // The presentation is handed to the rating request as its callback. It holds a Ref instead
        // of a bare pointer and tests it, so nothing runs if this component is gone by then.
        ZemExtension::GameExtensions::RateApp([self = engine::Ref<LevelNew>(this)] {
            if (self) self->LevelUp();
        });
    } else {
        LevelUp();
    }
}

void LevelNew::RewardExp() {
    // When 500 is needed, this grants 50. It goes through AddExp, so an active boost below the top
    // level makes it 100.
    AddExp(ExpToNextLevel().Divide(BigMoneyNew(10)));
}

void LevelNew::LevelUpDirect() {
    if (CurrentLevel() >= Table().MaxLevel()) return;
    // Only the missing part is added: with 40 of 100 the amount is 60.
    BigMoneyNew amount = ExpToNextLevel().SubtractBy(CurrentExp());
    // A remainder under 1, such as when the experience already meets the need, is raised by 1 so
    // that AddExp always gets a real gain.
    if (amount < BigMoneyNew(1)) amount.Add(1);
    AddExp(amount);
}

void LevelNew::ResetCurrentExp() {
    Table().SetCurrentExp(BigMoneyNew());
    UpdateBar();
}

void LevelNew::Boost(bool isUse) {
    isBoost = isUse;
    PlayerQXNew::OnBoostEXP().Raise(isUse);
}

void LevelNew::ResetProgress() {
    Table().ResetProgress();
    UpdateBar();
}

void LevelNew::UpdateBar() {
    if (expBar) expBar->UpdateFill(CurrentExp(), ExpToNextLevel());
}

void LevelNew::ShowLevel() {
    if (levelText) levelText->SetText(engine::Format("LEVEL {0}", CurrentLevel()));
}

// Reads level and skin from the table when it runs, not when the level was gained, so a delayed
// call shows the values current at that moment.
void LevelNew::LevelUp() {
    ListLevelDataQXNew& table = Table();
    const int level = table.CurrentLevel();
    const std::shared_ptr<SkinDataQXNew> skin = table.CurrentSkinData();
    // The screen may fail to open; the icon, skin, effect and report below still go ahead. Level
    // 14 passes true as the last argument and level 15 passes false.
    if (LevelUpGUIQXNew* screen = ZemExtension::GUIController::Ins()->Open<LevelUpGUIQXNew>())
        screen->SetImage(skin ? skin->NameSprite : nullptr, CurrentDamage().ToString(),
                         CurrentMaxHealth().ToString(), level < kNativeImageBelowLevel);
    // The icon announces the skin still ahead, while the event after it carries the current one.
    // With no next skin the icon event is not raised.
    if (const std::shared_ptr<SkinDataQXNew> next = table.NextSkinData())
        PlayGUIQXNew::OnChangeIconChar().Raise(next->Avatar);
    DataManagerQXNew::OnChangeUsingSkin().Raise(skin);
    if (levelupEffect && player)
        ZemExtension::PoolObjects::Ins()->Spawn(*levelupEffect, player->transform().Position());
    SkinCollectionNew::OnUnlockSkin().Raise(level);
    engine::Log::Info(engine::Format("Level Up! New Level: {0}", level));
    if (Publisher::FirebaseLogger* logger = Publisher::FirebaseLogger::Ins())
        logger->LogEvent("level_up", {"level", engine::ToText(level)});
}
