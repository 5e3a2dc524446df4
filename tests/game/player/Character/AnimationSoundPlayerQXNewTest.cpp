/*
 * Plays an attack on an animated humanoid and checks which sounds its animation events set off.
 * The events travel from the animator through the event trigger to the sound player, which asks
 * the audio manager for a clip. The tests read the outcome from the audio items under the manager.
 */
#include "game/player/Character/AnimationSoundPlayerQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "tests/game/player/Character/HumanoidFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class AnimationSoundPlayerTest
    : public engine::testing::EngineWith<engine::AnimatorSystem, engine::AudioSystem> {
protected:
    // The audio item is a detached template that the fixture owns for as long as the manager
    // refers to it. The mixer, with its exposed volume names, and the template are assigned before
    // the manager's object is activated.
    AnimationSoundPlayerTest() : itemTemplate(GameObject::CreateDetached("AudioItem")) {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        itemTemplate->AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
        itemTemplate->AddComponent<ZemExtension::AudioItem>();
        auto mixer = std::make_shared<engine::AudioMixer>();
        // Master is created first because the music and effects groups take it as their parent.
        auto master = mixer->AddGroup("Master");
        mixer->Expose("MasterVolume", master);
        mixer->Expose("BgMusicVolume", mixer->AddGroup("BgMusic", master));
        mixer->Expose("SfxVolume", mixer->AddGroup("Sfx", master));
        GameObject* go = GameObject::Create("Audio");
        go->SetActive(false);
        audio = &go->AddComponent<ZemExtension::AudioManager>();
        audio->mainMixer = mixer;
        audio->audioItemPrefab = itemTemplate->GetComponent<ZemExtension::AudioItem>();
        go->SetActive(true);

        GameObject* body = GameObject::Create("Body");
        facade = &humanoid_fixture::AddHumanoid(*body, humanoid_fixture::Controller());
        sounds = &body->AddComponent<AnimationSoundPlayerQXNew>();
        // AddHumanoid has put the event trigger on the body, so it must run before this lookup.
        sounds->trigger = body->GetComponent<ZemExtension::AnimationEventTrigger>();
        sounds->eventName = "StartAction";
        sounds->sounds = {std::make_shared<engine::AudioClip>("swing_a", 1.f),
                          std::make_shared<engine::AudioClip>("swing_b", 1.f)};
        Step();
    }
    // An item counts as playing while its own object is active. Inactive items are skipped before
    // their clip is read, since an idle item need not have one.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (auto* item : audio->gameObject().GetComponentsInChildren<ZemExtension::AudioItem>()) {
            if (item->gameObject().ActiveSelf()) names.push_back(item->Source()->Clip()->Name());
        }
        return names;
    }

    std::unique_ptr<GameObject> itemTemplate;
    ZemExtension::AudioManager* audio = nullptr;
    CharacterAnimatorQXNew* facade = nullptr;
    AnimationSoundPlayerQXNew* sounds = nullptr;
};

TEST_F(AnimationSoundPlayerTest, ItsEventPlaysOneOfItsClipsAndOtherEventsNone) {
    facade->Action(ActionType::Attack, {}, {});
    Step(30);  // the clip's "StartAction", then its "Action"
    const std::vector<std::string> playing = Playing();
    // Exactly one item shows that the second event, "Action", added no sound. Either clip is
    // accepted, as the test does not fix the choice.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0] == "swing_a" || playing[0] == "swing_b") << playing[0];
}

TEST_F(AnimationSoundPlayerTest, NoClipsPlayNothing) {
    // The event still fires, so the sound player has to cope with an empty list when choosing a
    // clip.
    sounds->sounds.clear();
    facade->Action(ActionType::Attack, {}, {});
    Step(30);
    EXPECT_EQ(Playing(), std::vector<std::string>{});
}

}  // namespace
