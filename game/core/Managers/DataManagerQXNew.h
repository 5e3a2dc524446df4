#pragma once
// Owns the game's list assets and its small saved settings. When it starts it loads the skin,
// item, world and grab-hand lists one after another and then sets IsLoaded, which the other
// start-up routines wait for. A list that is missing or of another type stays null (the
// resources log why) and the load goes on. It also reports play time per view and every
// paid ad with the player's progress.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "game/core/Datas/ListGrabHandDataNew.h"
#include "game/core/Datas/ListItemDataQXNew.h"
#include "game/core/Datas/ListShopDataQXNew.h"
#include "game/core/Datas/ListWorldDataQXNew.h"
#include "game/core/Datas/SkinDataQXNew.h"
#include "game/core/Managers/EngagementTrack.h"
#include "modules/zem/Extensions/Singleton.h"

class DataManagerQXNew : public ZemExtension::Singleton<DataManagerQXNew> {
public:
    static constexpr const char* ListRoot = "Datas/_List";
    static constexpr const char* CoinKey = "coin";
    static constexpr const char* FOVSetingKey = "fov_seting";
    static constexpr const char* SensitiveSetingKey = "sensitive_seting";
    static constexpr const char* IsTPSKey = "is_tps";
    static constexpr const char* IsSelectedViewKey = "is_selected_view";
    static constexpr const char* IsGameStartedKey = "is_game_started";
    static constexpr const char* CheckPointCountKey = "check_point_count";

    // Set by the load; shared with the resources, read-only.
    std::shared_ptr<ListShopDataQXNew> ShopSkins;
    std::shared_ptr<ListItemDataQXNew> Items;
    std::shared_ptr<ListWorldDataQXNew> Worlds;
    std::shared_ptr<ListGrabHandDataNew> GrabHands;
    bool IsLoaded = false;

    // Minutes of play in one view at which an engagement event is sent, ascending.
    std::vector<int> engagementTimes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  15,
                                     20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};

    void Fields(engine::FieldVisitor& v) { v.Field("engagementTimes", engagementTimes); }

    static engine::Event<float>& OnChangeFOV();
    static engine::Event<float>& OnChangeSensitive();
    static engine::Event<int>& OnChangeCoin();   // the new total
    static engine::Event<int>& OnGetCoin();      // the quantity shown by the coin bar
    static engine::Event<bool>& OnChangeView();  // whether the view is third-person
    // The skin now worn; null when the skin list's item in use is not a skin.
    static engine::Event<const std::shared_ptr<SkinDataQXNew>&>& OnChangeUsingSkin();

    int Coin() const;
    void SetCoin(int value);
    // False, changing nothing, when the coins are short of value or value is negative.
    bool SpendCoin(int value);
    void GetCoin(int value, int quantity);

    // Fractions from 0 to 1.
    float FOVSeting() const;
    void SetFOVSeting(float value);
    float SensitiveSeting() const;
    void SetSensitiveSeting(float value);

    bool IsTPS() const;
    void SetIsTPS(bool value);
    // Switches view and sends "select_view" with the new one.
    void ToggleView();
    bool IsSelectedView() const;
    void SetIsSelectedView(bool value);
    static std::string GetViewName(bool isTps) { return isTps ? "tps" : "fps"; }
    std::string CurrentViewName() const { return GetViewName(IsTPS()); }
    engine::AnalyticsParameter ViewParam() const { return {"view", CurrentViewName()}; }

    bool IsGameStarted() const;
    void SetIsGameStarted(bool value);
    int CheckPointCount() const;
    void SetCheckPointCount(int value);

    // The view in play's track; empty before the component has started.
    EngagementTrack* currentEngagementTrack();

    void Start() override;
    void Update() override;

private:
    engine::Routine LoadData();
    void OnChangeUsing(const std::string& listID, ShopDataQXNew& data);
    void OnApplovinAdsRevenuePaid(const engine::AdInfo& info);

    std::optional<EngagementTrack> tpsTrack;
    std::optional<EngagementTrack> fpsTrack;
};
