/*
 * Builds a ZemExtension::AudioManager in code, with a mixer and an item template, so a test can
 * ask which clips the code under test has started. The constructor does all the wiring, and
 * Playing then reads the clips back from the audio items below the manager's object.
 */
#pragma once
// An audio manager for toggler tests, and the clips it is playing.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "modules/zem/Packages/Audio/AudioManager.h"

class PlayedSounds {
public:
    // Detached and owned here, so the template is not below the manager and Playing does not count
    // it.
    PlayedSounds() : itemTemplate_(engine::GameObject::CreateDetached("AudioItem")) {
        engine::Prefs::UseInMemoryStore();
        engine::Prefs::DeleteAll();
        itemTemplate_->AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
        itemTemplate_->AddComponent<ZemExtension::AudioItem>();
        auto mixer = std::make_shared<engine::AudioMixer>();
        auto master = mixer->AddGroup("Master");
        mixer->Expose("MasterVolume", master);
        mixer->Expose("BgMusicVolume", mixer->AddGroup("BgMusic", master));
        mixer->Expose("SfxVolume", mixer->AddGroup("Sfx", master));
        engine::GameObject* go = engine::GameObject::Create("Audio");
        // Kept inactive while the mixer and the item prefab are set, so the manager does not
        // become active before it has both.
        go->SetActive(false);
        manager_ = &go->AddComponent<ZemExtension::AudioManager>();
        manager_->mainMixer = mixer;
        manager_->audioItemPrefab = itemTemplate_->GetComponent<ZemExtension::AudioItem>();
        go->SetActive(true);
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        // Ten seconds long, so a clip started early in a test is still listed when later calls are
        // checked.
        return std::make_shared<engine::AudioClip>(name, 10.0f);
    }

    // Names of the clips on the manager's active items.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (auto* item : manager_->gameObject().GetComponentsInChildren<ZemExtension::AudioItem>()) {
            if (item->Source()->Clip()) names.push_back(item->Source()->Clip()->Name());
        }
        return names;
    }

private:
    std::unique_ptr<engine::GameObject> itemTemplate_;
    ZemExtension::AudioManager* manager_;
};
