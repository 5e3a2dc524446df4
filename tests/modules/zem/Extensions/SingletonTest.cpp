/*
 * Runs the extension components inside a live engine fixture: singleton lookup through Ins(),
 * objects that outlive a scene load, generated ids, and the pause counter with the click tutorial
 * built on it. Tests add components to game objects, call Step() where destruction or a scene load
 * has to take effect, then read the outcome through Ins(), Find() or the global time scale. The
 * time scale and the tutorial overlay live outside a single manager, so tests that would leak them
 * into later checks put them back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "modules/zem/Extensions/DontDestroyTag.h"
#include "modules/zem/Extensions/Identificator.h"
#include "modules/zem/Extensions/Singleton.h"
#include "modules/zem/Extensions/ZemEManager.h"
#include "modules/zem/Pool/PoolObjects.h"
#include "tests/support/EngineFixture.h"

namespace ZemExtension {
namespace {

// Its Ins() stays null until a component is added by hand, whereas the Ins() of PoolObjects and
// ReadsOwnIns creates the object on demand.
class SceneManagerStub : public Singleton<SceneManagerStub> {
public:
    void SetUp() override { ++setUps; }
    int setUps = 0;
};

class SingletonTest : public engine::testing::EngineFixture {
protected:
    SingletonTest() {
        engine.Scenes().Register("Empty", [](engine::Scene&) {});
    }
};

TEST_F(SingletonTest, LastCreatedIsTheInstanceAndOnlyItClearsIt) {
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);
    auto& first = engine::GameObject::Create("A")->AddComponent<SceneManagerStub>();
    auto& second = engine::GameObject::Create("B")->AddComponent<SceneManagerStub>();
    // SetUp has run by the time AddComponent returns, and it runs for the second instance although
    // the first is still alive.
    EXPECT_EQ(second.setUps, 1);
    EXPECT_EQ(SceneManagerStub::Ins(), &second);
    // The older instance goes first: if its destruction cleared the pointer unconditionally, Ins()
    // would be null here while second still lives.
    engine::Destroy(&first.gameObject());
    Step();
    EXPECT_EQ(SceneManagerStub::Ins(), &second);
    engine::Destroy(&second.gameObject());
    Step();
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);
}

TEST_F(SingletonTest, AutoInstanceIsOneNamedPersistentObjectMadeAgainAfterDestruction) {
    PoolObjects* pool = PoolObjects::Ins();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject().Name(), "[Zem Extension] PoolObjects");
    EXPECT_EQ(PoolObjects::Ins(), pool);
    ASSERT_TRUE(engine.Scenes().LoadScene("Empty"));
    Step();
    EXPECT_EQ(engine::GameObject::Find("[Zem Extension] PoolObjects"), &pool->gameObject());
    EXPECT_EQ(PoolObjects::Ins(), pool);

    // The Ref turns false once its object is destroyed, which the raw pointer cannot show. The new
    // address is not compared with the old one, because memory may be reused.
    engine::Ref<PoolObjects> old(pool);
    engine::Destroy(&pool->gameObject());
    Step();
    ASSERT_FALSE(old);
    PoolObjects* again = PoolObjects::Ins();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().Name(), "[Zem Extension] PoolObjects");
}

class ReadsOwnIns : public AutoInstantiateSingletonZem<ReadsOwnIns> {
public:
    void SetUp() override { seen = Ins(); }
    // Starting at this means a null can only come from SetUp having run and Ins() having returned
    // null.
    ReadsOwnIns* seen = this;
};

TEST_F(SingletonTest, SetUpReadingItsOwnInsGetsNullInsteadOfRecursing) {
    engine::LogCapture log;
    ReadsOwnIns* created = ReadsOwnIns::Ins();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->seen, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ReadsOwnIns.Ins read during its own SetUp"));
}

TEST_F(SingletonTest, DontDestroyTagKeepsItsWholeHierarchy) {
    engine::GameObject* root = engine::GameObject::Create("Boot");
    engine::GameObject* child = engine::GameObject::Create("Managers", &root->transform());
    // The tag sits on the child, yet the root must survive as well. The untagged "Level" is the
    // control that shows the load does remove objects.
    child->AddComponent<DontDestroyTag>();
    engine::GameObject::Create("Level");
    ASSERT_TRUE(engine.Scenes().LoadScene("Empty"));
    Step();
    EXPECT_NE(engine::GameObject::Find("Boot"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Managers"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Level"), nullptr);
}

TEST_F(SingletonTest, ResetIdGivesFreshLowerCaseHexIds) {
    auto& id = engine::GameObject::Create("Marked")->AddComponent<Identificator>();
    id.ResetID();
    // This has to be a copy, since the next ResetID() overwrites UniqueID.
    const std::string first = id.UniqueID;
    id.ResetID();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(id.UniqueID, first);
}

class PauseTest : public engine::testing::EngineFixture {
protected:
    // Members are initialised after the base fixture, so the engine is already up when Ins() is
    // asked for the manager.
    ZemEManager& manager = *ZemEManager::Ins();
};

// An early UnPause is remembered. After {'U', 'P'} time stands still but IsPaused() is false, and
// one further UnPause gives scale 1 again.
TEST_F(PauseTest, TimeRunsOnlyOnceEveryPauseIsMatched) {
    struct Case {
        const char* name;
        std::vector<char> steps;  // 'P' pause, 'U' unpause
        float scale;
        bool paused;
    };
    const Case cases[] = {
        {"one pause", {'P'}, 0, true},
        {"nested, one unpause", {'P', 'P', 'U'}, 0, true},
        {"nested, both unpaused", {'P', 'P', 'U', 'U'}, 1, false},
        {"unmatched unpause, then a pause", {'U', 'P'}, 0, false},
        {"unmatched unpause, pause, unpause", {'U', 'P', 'U'}, 1, false},
    };
    for (const Case& c : cases) {
        // A new manager for each case keeps the pause count of one case out of the next.
        ZemEManager& fresh = engine::GameObject::Create("M")->AddComponent<ZemEManager>();
        for (char step : c.steps)
            step == 'P' ? fresh.Pause() : fresh.UnPause();
        EXPECT_EQ(engine::Time::TimeScale(), c.scale) << c.name;
        EXPECT_EQ(fresh.IsPaused(), c.paused) << c.name;
        // The scale is global, so a case that ends at 0 would otherwise hand that 0 to the next
        // manager.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(PauseTest, UnpauseRestoresTheStoredScaleAndWritesApplyWhilePaused) {
    manager.Pause();
    // The write reaches the engine at once despite the pause and is also the value kept for later:
    // the nested Pause sets 0, the first UnPause leaves 0, and the second brings back 0.5.
    manager.SetTimeScale(0.5f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    manager.Pause();
    manager.UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    manager.UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the last unpause restores the written scale";
}

class ClickTutorialTest : public PauseTest {
protected:
    // The overlay is set through a static call and may capture locals of the test by reference, so
    // it must not outlive the test.
    ~ClickTutorialTest() override { ZemEManager::SetClickTutorialOverlay({}); }
    engine::Transform& canvas = engine::GameObject::Create("Canvas")->transform();
    engine::Transform& button = engine::GameObject::Create("Button")->transform();
};

TEST_F(ClickTutorialTest, PausesUntilClickedAndIgnoresASecondCall) {
    std::function<void()> click;
    ZemEManager::SetClickTutorialOverlay(
        [&](engine::Transform&, engine::Transform&, std::function<void()> done) {
            click = std::move(done);
            return true;
        });
    int finished = 0;
    manager.ShowClickTutorial(canvas, button, [&] { ++finished; });
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // The tutorial is still showing, so this callback is dropped and the first one stays: finished
    // ends at 1, not 10 or 11.
    manager.ShowClickTutorial(canvas, button, [&] { finished += 10; });
    click();
    click();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(manager.NumPaused(), 0) << "a repeated report unpauses once";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(manager.IsShowingClickTutorial());
}

TEST_F(ClickTutorialTest, MissingOverlayNeitherPausesNorStopsTheFlow) {
    engine::LogCapture log;
    int finished = 0;
    // The first call runs with no overlay set and the second with one that returns false, meaning
    // nothing was shown. Both run the finish callback at once and log one error each.
    manager.ShowClickTutorial(canvas, button, [&] { ++finished; });
    ZemEManager::SetClickTutorialOverlay(
        [](engine::Transform&, engine::Transform&, std::function<void()>) { return false; });
    manager.ShowClickTutorial(canvas, button, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_FALSE(manager.IsShowingClickTutorial());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace ZemExtension
