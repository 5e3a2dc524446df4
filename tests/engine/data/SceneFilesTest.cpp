#include "engine/data/SceneFiles.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/data/ContentFixture.h"

namespace engine::testing {
namespace {

class SceneFilesTest : public ContentFixture {
protected:
    SceneFilesTest() { UseSceneFiles(engine.Scenes()); }
};

TEST_F(SceneFilesTest, SceneFileLoadsInSingleModeAndPersistentObjectsStay) {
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

TEST_F(SceneFilesTest, MalformedSceneFailsTheLoadNamingTheFile) {
    for (const char* scene : {"Broken", "Overflow"}) {
        SCOPED_TRACE(scene);
        LogCapture log;
        EXPECT_FALSE(engine.Scenes().LoadScene(scene));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Scenes/") + scene + ".json: malformed JSON"));
    }
}

}  // namespace
}  // namespace engine::testing
