/*
 * Checks scenes that are loaded by name from content files. The fixture connects the files to the
 * engine's scene manager, and the tests then load a scene, step the engine and look at which
 * objects are still alive. A successful load replaces the current scene except for objects marked
 * to persist. A failed one logs an error and leaves the current scene active.
 */
#include "engine/data/SceneFiles.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/data/ContentFixture.h"

namespace engine::testing {
namespace {

// Counts its updates, so a test can tell a scene that still runs from one that merely still
// exists.
class Ticker : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class SceneFilesTest : public ContentFixture {
protected:
    // Has to happen before a test loads by name, as the file scenes are unknown to the manager
    // until then.
    SceneFilesTest() { UseSceneFiles(engine.Scenes()); }
};

TEST_F(SceneFilesTest, SceneFileLoadsInSingleModeAndPersistentObjectsStay) {
    // A Ref turns false once its object is destroyed, so these two show afterwards what the load
    // kept and what it removed.
    Ref<GameObject> kept(GameObject::Create("Manager"));
    Ref<GameObject> lost(GameObject::Create("OldLevel"));
    DontDestroyOnLoad(*kept);
    LogCapture log;
    std::shared_ptr<AsyncOperation> load = engine.Scenes().LoadSceneAsync("Level");
    Step(2);
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Level");

    GameObject* spawn = GameObject::Find("Spawn");
    GameObject* gate = GameObject::Find("Gate");
    ASSERT_TRUE(spawn && gate);
    EXPECT_EQ(spawn->transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(gate->transform().Parent(), &spawn->transform());
    Linker* linker = gate->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    // Objects in a loaded scene have their hooks run, and exactly once.
    EXPECT_EQ(linker->awakened, 1);
    EXPECT_EQ(linker->lid.Get(), spawn);
    EXPECT_EQ(linker->item->ID, "gem");
}

TEST_F(SceneFilesTest, MissingSceneFailsTheLoadAndKeepsTheCurrentScene) {
    Ref<GameObject> level(GameObject::Create("Level"));
    LogCapture log;
    std::shared_ptr<AsyncOperation> load = engine.Scenes().LoadSceneAsync("Nowhere");
    Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_TRUE(level);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneFilesTest, MalformedSceneFailsTheLoadWithOneErrorAndTheCurrentSceneRunsOn) {
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"Broken", "Scenes/Broken.json: malformed JSON"},
        {"Overflow", "Scenes/Overflow.json: malformed JSON"},
        {"NoObjects", "Scenes/NoObjects.json: expected an \"objects\" list"},
        {"ObjectsNotAList", "Scenes/ObjectsNotAList.json: expected an \"objects\" list"},
    };
    // This scene is built by code, so the failing file loads start from a scene that doesn't
    // depend on files.
    engine.Scenes().Register("Current", [](Scene&) { GameObject::Create("Runner")->AddComponent<Ticker>(); });
    for (const Case& c : cases) {
        for (bool async : {false, true}) {
            const std::string what = std::string(c.scene) + (async ? ", loaded async" : ", loaded at once");
            ASSERT_TRUE(engine.Scenes().LoadScene("Current"));
            // Taken before the failing load: if the scene were torn down and built anew, this Ref
            // would be empty even though a new Ticker existed.
            Ref<Ticker> ticker(GameObject::FindObjectOfType<Ticker>());
            Step();
            LogCapture log;
            bool loaded = true;
            if (async) {
                std::shared_ptr<AsyncOperation> load = engine.Scenes().LoadSceneAsync(c.scene);
                Step(2);
                EXPECT_TRUE(load->IsDone()) << what;
                loaded = load->Succeeded();
            } else {
                loaded = engine.Scenes().LoadScene(c.scene);
            }
            EXPECT_FALSE(loaded) << what;
            EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Current") << what;
            ASSERT_TRUE(ticker) << what;
            // The async way has stepped twice by now and the direct way not at all, so the count
            // is compared with its value here and not with a fixed number.
            const int updates = ticker->updates;
            Step();
            EXPECT_EQ(ticker->updates, updates + 1) << what << ": the current scene still runs";
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << what;
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << what;
        }
    }
}

}  // namespace
}  // namespace engine::testing
