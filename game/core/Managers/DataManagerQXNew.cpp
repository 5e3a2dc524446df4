/*
 * Keeps settings directly in the preferences: getters read the stored value each time and setters
 * write it, several of them then raising an event, so there is no cached copy to fall out of step.
 * Start subscribes to shop and ad events, begins the list load and creates one engagement track
 * per view. Update then feeds frame time to the track of the saved view. Analytics go through one
 * helper that drops the event when there is no logger.
 */
#include "game/core/Managers/DataManagerQXNew.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "modules/publisher/Ads/AdManager.h"
#include "modules/publisher/Analytics/FirebaseLogger.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"

namespace {

using ZemExtension::PlayerPrefsExtension::GetBool;
using ZemExtension::PlayerPrefsExtension::SetBool;

void SendEvent(const std::string& eventName, const std::vector<engine::AnalyticsParameter>& parameters) {
    if (Publisher::FirebaseLogger* logger = Publisher::FirebaseLogger::Ins())
        logger->LogEvent(eventName, parameters);
}

}  // namespace

// The event is a local static, created on first use, so others can subscribe before a manager
// instance exists. The other event accessors here work the same way.
engine::Event<float>& DataManagerQXNew::OnChangeFOV() {
    static engine::Event<float> event;
    return event;
}

engine::Event<float>& DataManagerQXNew::OnChangeSensitive() {
    static engine::Event<float> event;
    return event;
}

engine::Event<int>& DataManagerQXNew::OnChangeCoin() {
    static engine::Event<int> event;
    return event;
}

engine::Event<int>& DataManagerQXNew::OnGetCoin() {
    static engine::Event<int> event;
    return event;
}

engine::Event<bool>& DataManagerQXNew::OnChangeView() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<const std::shared_ptr<SkinDataQXNew>&>& DataManagerQXNew::OnChangeUsingSkin() {
    static engine::Event<const std::shared_ptr<SkinDataQXNew>&> event;
    return event;
}

int DataManagerQXNew::Coin() const {
    return engine::Prefs::GetInt(CoinKey, 0);
}

// The value is stored before the event goes out, so a listener that calls Coin() reads the new
// total.
void DataManagerQXNew::SetCoin(int value) {
    engine::Prefs::SetInt(CoinKey, value);
    OnChangeCoin().Raise(value);
}

// The balance may reach exactly zero: with 50 coins, a price of 50 succeeds and 51 is refused.
bool DataManagerQXNew::SpendCoin(int value) {
    // A negative price would pay coins out.
    if (value < 0 || Coin() < value) return false;
    SetCoin(Coin() - value);
    return true;
}

// The two numbers are independent: value is added to the balance, while quantity is only passed to
// listeners. OnChangeCoin is raised first, through SetCoin, and OnGetCoin after it.
void DataManagerQXNew::GetCoin(int value, int quantity) {
    SetCoin(Coin() + value);
    OnGetCoin().Raise(quantity);
}

float DataManagerQXNew::FOVSeting() const {
    // The middle of the range stands in until a value has been saved.
    return engine::Prefs::GetFloat(FOVSetingKey, 0.5f);
}

void DataManagerQXNew::SetFOVSeting(float value) {
    engine::Prefs::SetFloat(FOVSetingKey, value);
    OnChangeFOV().Raise(value);
}

float DataManagerQXNew::SensitiveSeting() const {
    return engine::Prefs::GetFloat(SensitiveSetingKey, 0.5f);
}

void DataManagerQXNew::SetSensitiveSeting(float value) {
    engine::Prefs::SetFloat(SensitiveSetingKey, value);
    OnChangeSensitive().Raise(value);
}

bool DataManagerQXNew::IsTPS() const {
    return GetBool(IsTPSKey, true);
}

void DataManagerQXNew::SetIsTPS(bool value) {
    SetBool(IsTPSKey, value);
    OnChangeView().Raise(value);
}

void DataManagerQXNew::ToggleView() {
    // The switch must come before the event, because ViewParam reads the saved view and would
    // otherwise report the one being left.
    SetIsTPS(!IsTPS());
    SendEvent("select_view", {ViewParam()});
}

bool DataManagerQXNew::IsSelectedView() const {
    return GetBool(IsSelectedViewKey, false);
}

void DataManagerQXNew::SetIsSelectedView(bool value) {
    SetBool(IsSelectedViewKey, value);
}

bool DataManagerQXNew::IsGameStarted() const {
    return GetBool(IsGameStartedKey, false);
}

void DataManagerQXNew::SetIsGameStarted(bool value) {
    SetBool(IsGameStartedKey, value);
}

int DataManagerQXNew::CheckPointCount() const {
    return engine::Prefs::GetInt(CheckPointCountKey, 0);
}

void DataManagerQXNew::SetCheckPointCount(int value) {
    engine::Prefs::SetInt(CheckPointCountKey, value);
}

// Picks the track by the saved view at the moment of the call, so fetch it again after a view
// change rather than keeping the pointer. The track not in use keeps its total and resumes from
// there when the player switches back.
EngagementTrack* DataManagerQXNew::currentEngagementTrack() {
    std::optional<EngagementTrack>& track = IsTPS() ? tpsTrack : fpsTrack;
    return track ? &*track : nullptr;
}

void DataManagerQXNew::Start() {
    ListShopDataQXNew::OnChangeUsing().Subscribe(
        *this, [this](const std::string& listID, ShopDataQXNew& data) { OnChangeUsing(listID, data); });
    Publisher::AdManager::OnApplovinAdsRevenuePaid().Subscribe(
        *this, [this](const engine::AdInfo& info) { OnApplovinAdsRevenuePaid(info); });
    StartRoutine(LoadData());
    // Each track receives its own copy of the minutes, since it erases marks as it reports them.
    // Sharing one list would let one view use up the other's marks.
    tpsTrack.emplace("tps", engagementTimes);
    fpsTrack.emplace("fps", engagementTimes);
}

void DataManagerQXNew::Update() {
    // Game time: nothing accrues while the game is paused.
    if (EngagementTrack* track = currentEngagementTrack()) track->IncreaseTime(engine::Time::DeltaTime());
}

engine::Routine DataManagerQXNew::LoadData() {
    IsLoaded = false;
    const std::string root = ListRoot;
    // One at a time: each load starts once the previous one is done.
    std::shared_ptr<engine::ResourceRequest> request =
        engine::Resources::LoadAsync<ListShopDataQXNew>(root + "/Skins");
    co_await *request;
    // The result is taken before request is reassigned for the next list, which gives up this
    // handle.
    ShopSkins = request->As<ListShopDataQXNew>();
    request = engine::Resources::LoadAsync<ListItemDataQXNew>(root + "/Items");
    co_await *request;
    Items = request->As<ListItemDataQXNew>();
    request = engine::Resources::LoadAsync<ListWorldDataQXNew>(root + "/Worlds");
    co_await *request;
    Worlds = request->As<ListWorldDataQXNew>();
    request = engine::Resources::LoadAsync<ListGrabHandDataNew>(root + "/GrabHands");
    co_await *request;
    GrabHands = request->As<ListGrabHandDataNew>();
    // Set last, after all four assignments, so a routine waiting on it never sees a list that is
    // still loading.
    IsLoaded = true;
    engine::Log::Info("LoadedData");
}

// Every shop list raises this event, so other lists are filtered out by ID. The event carries a
// plain reference, and the loop finds the shared pointer that owns that same object so listeners
// can keep it.
void DataManagerQXNew::OnChangeUsing(const std::string& listID, ShopDataQXNew& data) {
    if (!ShopSkins || listID != ShopSkins->ID) return;
    std::shared_ptr<SkinDataQXNew> skin;
    for (const auto& item : ShopSkins->Datas) {
        if (item.get() == &data) skin = std::dynamic_pointer_cast<SkinDataQXNew>(item);
    }
    OnChangeUsingSkin().Raise(skin);
}

void DataManagerQXNew::OnApplovinAdsRevenuePaid(const engine::AdInfo& info) {
    // An ad can be paid before the lists have loaded. The event is still sent then, with an empty
    // level.
    std::shared_ptr<RoomDataQXNew> room = Worlds ? Worlds->GetLastUnlockedRoom() : nullptr;
    auto* ads = engine::Engine::FindSystem<engine::AdService>();
    SendEvent("ad_impression_by_level",
              {
                  {"level", room ? room->ID : std::string()},
                  {"ad_platform", std::string(Publisher::FirebaseLogger::AdPlatform)},
                  {"ad_source", info.networkName},
                  {"ad_unit_name", info.adUnitId},
                  {"currency", std::string("USD")},
                  {"value", info.revenue},
                  {"placement", info.placement},
                  {"country_code", ads ? ads->CountryCode() : std::string()},
                  {"ad_format", std::string(engine::AdFormatName(info.format))},
              });
}
