#include "app/DemoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::DeltaTime(), 0}); }
};

class Crate : public Behaviour {
public:
    void Start() override { Log::Info(Format("{0} dropped at {1} s", Name(), Time::GameTime())); }
    void OnDestroy() override { Log::Info(Format("{0} removed at {1} s", Name(), Time::GameTime())); }
};

// Drops a copy of its crate template every second; each copy lives two seconds.
class Dropper : public Behaviour {
public:
    void Start() override {
        crate_ = GameObject::CreateDetached("Crate");
        crate_->AddComponent<Crate>();
        StartRoutine(Drop());
    }

private:
    Routine Drop() {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForSeconds{1};
            GameObject* copy = Instantiate(*crate_, Vector3{static_cast<float>(i), 5, 0}, Quat::identity);
            Destroy(copy, 2);
        }
        auto* spinner = GameObject::FindObjectOfType<Spinner>();
        Log::Info(
            Format("Spinner turned to {0} degrees", spinner ? spinner->transform().EulerAngles().y : 0.0f));
    }

    std::shared_ptr<GameObject> crate_;
};

}  // namespace

void RegisterDemoScene(SceneManager& scenes) {
    scenes.Register("Demo", [](Scene&) {
        GameObject::Create("Spinner")->AddComponent<Spinner>();
        GameObject::Create("Dropper")->AddComponent<Dropper>();
    });
}
