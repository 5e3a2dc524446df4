/*
 * Follows bound values from a component's members through preferences and the remote service and
 * back. Bind registers a target, gives it the saved copies and starts a chain of dependency check,
 * defaults, fetch and activation; the manager starts another by itself unless autoInit is off.
 * Fetched text is saved under the key name plus a suffix for the type, and a member is changed
 * only when the text fits its type. The tests vary the service's failures and the saved copies,
 * then step long enough for the chains to finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "modules/publisher/RemoteConfig/ApiRemoteData.h"
#include "modules/publisher/RemoteConfig/RemoteConfigManager.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"
#include "tests/modules/publisher/PublisherFixture.h"

namespace Publisher {
namespace {

// A target with one member of each supported kind used here. RemoteValues hands out pointers into
// the component, so they are valid only as long as it lives.
class Tunables : public engine::Behaviour, public RemoteBindable {
public:
    bool flag = true;
    int lives = 3;
    float speed = 1.5f;
    std::string title = "authored";

    std::vector<RemoteValue> RemoteValues() override {
        return {{"flag", &flag}, {"lives", &lives}, {"speed", &speed}, {"title", &title}};
    }
};

// With the default fetch of 2 s, RunChain steps 2.5 s, which is 150 frames.
class RemoteConfigManagerTest : public testing::PublisherFixture {
protected:
    // Long enough for the dependency check, the defaults, the fetch and the activation.
    void RunChain() { StepSeconds(settings.remoteConfig.fetchSeconds + 0.5); }
};

TEST_F(RemoteConfigManagerTest, OfflineFirstStartKeepsAuthoredValuesSavesThemAndCompletes) {
    settings.remoteConfig.fetchFails = true;
    AddServices();
    auto& manager = Create<RemoteConfigManager>();
    auto& tunables = Create<Tunables>();
    // Stores what the flag says at the moment of the event, which a check after the run could not
    // tell.
    std::vector<bool> fetchedAtEvent;
    RemoteConfigManager::OnFetchComplete().Subscribe(
        tunables, [&] { fetchedAtEvent.push_back(manager.IsFetchedDatas()); });

    manager.Bind(tunables);
    EXPECT_EQ(tunables.title, "") << "a text member never fetched becomes empty";
    RunChain();

    EXPECT_TRUE(manager.IsFetchedDatas());
    // One chain from Bind, one from the automatic start; the event comes before the flag.
    EXPECT_EQ(fetchedAtEvent, (std::vector<bool>{false, true}));
    EXPECT_TRUE(tunables.flag);
    EXPECT_EQ(tunables.lives, 3);
    EXPECT_FLOAT_EQ(tunables.speed, 1.5f);
    // The fetch failed, so what is saved here is the authored value, under the key a later start
    // reads.
    EXPECT_EQ(engine::Prefs::GetInt("lives_remote_int"), 3);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("speed_remote_float"), 1.5f);
    EXPECT_TRUE(ZemExtension::PlayerPrefsExtension::GetBool("flag_remote_bool", false));
    EXPECT_TRUE(engine::Prefs::HasKey("title_remote_string"));
}

TEST_F(RemoteConfigManagerTest, FetchedTextIsSavedInEveryFormItConvertsToAndAppliedOnlyWhenItFits) {
    struct Case {
        const char* text;
        bool savesFloat;
        bool savesInt;
        bool savesBool;
        int lives;  // the member afterwards, from 3
    };
    // The text 1 converts to all three types, while 7 is no bool. The text 2.5 is saved as a float
    // only, so the int member keeps its 3, and 9999999999 is above the int limit of 2147483647.
    const Case cases[] = {
        {"7", true, true, false, 7},           {"1", true, true, true, 1},
        {"many", false, false, false, 3},      {"2.5", true, false, false, 3},
        {"9999999999", true, false, false, 3},  // beyond int: would wrap
    };
    AddServices();
    // With the automatic start off, the chains come only from Bind and from the Init calls below,
    // one per case.
    auto& manager = Create<RemoteConfigManager>([](RemoteConfigManager& m) { m.autoInit = false; });
    auto& tunables = Create<Tunables>();
    manager.Bind(tunables);
    RunChain();
    for (const Case& c : cases) {
        // Cleared for each case, so that a key found afterwards was written by this case; lives
        // goes back to 3 to show whether the fetch changed it.
        engine::Prefs::DeleteAll();
        tunables.lives = 3;
        SetServerValues({{"lives", c.text}});
        // Init runs a new chain for the target already bound, so there is no need to bind again.
        manager.Init();
        RunChain();
        EXPECT_EQ(engine::Prefs::GetString("lives_remote_string"), c.text) << c.text;
        EXPECT_EQ(engine::Prefs::HasKey("lives_remote_float"), c.savesFloat) << c.text;
        EXPECT_EQ(engine::Prefs::HasKey("lives_remote_int"), c.savesInt) << c.text;
        EXPECT_EQ(engine::Prefs::HasKey("lives_remote_bool"), c.savesBool) << c.text;
        EXPECT_EQ(tunables.lives, c.lives) << c.text;
    }
}

TEST_F(RemoteConfigManagerTest, SavedCopiesHoldWhenTheServiceCannotStart) {
    settings.remoteConfig.dependenciesAvailable = false;
    AddServices();
    engine::Prefs::SetInt("lives_remote_int", 9);
    engine::Prefs::SetString("title_remote_string", "saved");
    engine::Prefs::SetFloat("lives_remote_float", 100);  // another type's copy is not read
    auto& manager = Create<RemoteConfigManager>();
    auto& tunables = Create<Tunables>();
    int completions = 0;
    RemoteConfigManager::OnFetchComplete().Subscribe(tunables, [&] { ++completions; });
    // Opened after the manager is created and still expected to see two errors: one from Bind's
    // chain and one from the automatic start, which fails only later.
    engine::LogCapture log;

    manager.Bind(tunables);
    EXPECT_EQ(tunables.lives, 9);
    EXPECT_EQ(tunables.title, "saved");
    RunChain();

    EXPECT_FALSE(manager.IsFetchedDatas());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "one line per chain";
    EXPECT_EQ(tunables.lives, 9);
}

TEST_F(RemoteConfigManagerTest, FirstBoundValueIsTheDefaultAndEveryLiveTargetGetsTheFetch) {
    AddServices();
    auto& manager = Create<RemoteConfigManager>();
    auto& first = Create<Tunables>([](Tunables& t) { t.lives = 5; });
    auto& second = Create<Tunables>([](Tunables& t) { t.lives = 8; });
    auto& gone = Create<Tunables>();
    manager.Bind(first);
    manager.Bind(second);
    manager.Bind(gone);
    // The second target's 8 does not replace the default set by the first.
    EXPECT_EQ(std::get<int>(manager.defaults.at("lives")), 5);
    // Destroyed while still bound and before the fetch arrives, so the manager has to skip it
    // instead of writing through its old pointers.
    engine::Destroy(&gone.gameObject());

    // Written after Bind has started a chain, yet in time, because no step has run and the fetch
    // has not finished.
    SetServerValues({{"lives", 12}, {"title", "Remote"}});
    RunChain();

    EXPECT_EQ(first.lives, 12);
    EXPECT_EQ(second.lives, 12);
    EXPECT_EQ(second.title, "Remote");
}

TEST_F(RemoteConfigManagerTest, ApiRemoteDataBindsItsTwoKeys) {
    AddServices();
    auto& manager = Create<RemoteConfigManager>();
    SetServerValues({{"use_rate", true}, {"notifycation_settings", "daily"}});
    // The manager is set before activation because the component binds itself; the test makes no
    // Bind call. The keys must match its spelling exactly.
    auto& api = Create<ApiRemoteData>([&](ApiRemoteData& a) { a.remoteManager = &manager; });
    RunChain();
    EXPECT_TRUE(api.UseRate);
    EXPECT_EQ(api.NotifySettings, "daily");
}

}  // namespace
}  // namespace Publisher
