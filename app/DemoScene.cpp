/*
 * Builds the "Demo" scene entirely in code. RegisterDemoScene hands the scene manager a builder
 * under that name; the builder creates the objects and attaches the behaviours defined here, and
 * from then on their Awake, Start and Update hooks drive everything. The behaviours keep their own
 * state and barely touch each other: the runner feeds its speed to the animator on its own object,
 * and the dropper looks up the spinner once its last crate is out. The HUD depends only on game
 * time and on clicks.
 */
#include "app/DemoScene.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitive.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Turns about the vertical axis by rate times frame time, so the speed does not depend on the
// frame rate: at 90 degrees per second a full turn takes 4 seconds.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 90;
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::DeltaTime(), 0}); }
};

// Logs both ends of a copy's life with the game time, so the log shows whether the timed destroy
// came about two seconds after the drop.
class Crate : public Behaviour {
public:
    void Start() override { Log::Info(Format("{0} dropped at {1} s", Name(), Time::GameTime())); }
    void OnDestroy() override { Log::Info(Format("{0} removed at {1} s", Name(), Time::GameTime())); }
};

// Drops a copy of its crate template every second; each copy lives two seconds.
class Dropper : public Behaviour {
public:
    // The template has to be finished before the routine starts, because Drop copies it on each
    // pass. It is held in crate_ for as long as the dropper lives, so it is still there when the
    // later copies are made.
    void Start() override {
        crate_ = GameObject::CreateDetached("Crate");
        crate_->AddComponent<Crate>();
        crate_->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        crate_->AddComponent<MeshFilter>().SetMesh(GetPrimitiveMesh(PrimitiveType::Cube));
        auto material = std::make_shared<Material>("Crate");
        material->SetMainColor({0.6f, 0.4f, 0.25f, 1});
        crate_->AddComponent<MeshRenderer>().SetSharedMaterial(material);
        StartRoutine(Drop());
    }

private:
    Routine Drop() {
        // The wait comes first, so the drops fall about 1, 2 and 3 seconds after Start, at x = -1,
        // 0 and 1.
        for (int i = 0; i < 3; ++i) {
            co_await WaitForSeconds{1};
            GameObject* copy =
                Instantiate(*crate_, Vector3{static_cast<float>(i) - 1, 1.5f, 1}, Quat::identity);
            // Only schedules the removal, so the loop carries on at once. The first crate, dropped
            // at about 1 second, is due to go at about 3, around the time the last one appears.
            Destroy(copy, 2);
        }
        // Reached right after the third drop, some 3 seconds in, when a spinner at 90 degrees per
        // second has turned about 270. Without a spinner in the scene the line reports 0.
        auto* spinner = GameObject::FindObjectOfType<Spinner>();
        Log::Info(
            Format("Spinner turned to {0} degrees", spinner ? spinner->transform().EulerAngles().y : 0.0f));
    }

    std::shared_ptr<GameObject> crate_;
};

// Idle until told to move, then running.
constexpr const char* runnerController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1.5, "loop": true, "motion": "Idle",
       "transitions": [{"to": "Run", "duration": 0.2,
                        "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
      {"name": "Run", "length": 0.6, "loop": true, "motion": "Run",
       "transitions": [{"to": "Idle", "duration": 0.2,
                        "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]}]}]
})";

// Runs laps in front of the props, starting on the left, facing the way it goes.
class Runner : public Behaviour {
public:
    // With radius 3 the lap reaches from -3 to 3 in x and from -4 to 2 in z.
    Vector3 centre{0, 0, -1};
    float radius = 3;
    float speed = 3;  // metres per second

    void Start() override { animator_ = GetComponent<Animator>(); }

    void Update() override {
        // Dividing metres per second by the radius gives radians per second: 3 / 3 is 1, so a lap
        // takes about 6.3 seconds. The radius must not be zero.
        angle_ += speed / radius * Time::DeltaTime();
        transform().SetPosition(centre + Vector3{radius * std::cos(angle_), 0, radius * std::sin(angle_)});
        // This is the direction in which the position moves as the angle grows, already of length
        // one. At the starting angle of pi the runner stands at (-3, 0, -1) and faces (0, 0, -1).
        // It assumes a positive speed; a negative one would make it run backwards.
        transform().SetForward({-std::sin(angle_), 0, std::cos(angle_)});
        // The controller's transitions compare this value with 0.1, so a speed of 3 takes it from
        // Idle to Run and keeps it there. Without an animator the object still runs its laps.
        if (animator_) animator_->SetFloat(speedHash, speed);
    }

private:
    // Hashed once rather than on each frame. The text must match the parameter name in
    // runnerController.
    static inline const int speedHash = Animator::StringToHash("Speed");
    Ref<Animator> animator_;
    float angle_ = Mathf::PI;
};

// A rectangle anchored to a corner of its parent (anchor and pivot both there).
RectTransform& MakeRect(const char* name, Transform& parent, Vector2 corner, Vector2 position, Vector2 size) {
    // Since anchor and pivot share the corner, the position is the offset between the two corners:
    // corner {1, 0} with position {-20, 20} puts the rectangle's bottom right corner 20 units in
    // from the parent's right edge and 20 up from its bottom. With both anchors on one point, the
    // size delta is the full size.
    auto& rect = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
    rect.SetAnchorMin(corner);
    rect.SetAnchorMax(corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// A health-like bar that drains and refills, a button counting its clicks, and a title.
class DemoHud : public Behaviour {
public:
    // Builds the whole HUD here rather than in Start or Update, because Update uses bar_ without a
    // null check.
    void Awake() override {
        auto& canvas = gameObject().AddComponent<Canvas>();
        Transform& root = canvas.transform();
        Text& title =
            MakeRect("Title", root, {0.5f, 1}, {0, -20}, {600, 60}).gameObject().AddComponent<Text>();
        title.SetText("Engine demo <color=#FFD040>running</color>");
        title.SetFontSize(36);
        title.SetAlignment(TextAnchor::MiddleCenter);

        Image& back =
            MakeRect("BarBack", root, {0, 1}, {20, -20}, {300, 30}).gameObject().AddComponent<Image>();
        back.SetColor({0.1f, 0.1f, 0.1f, 0.8f});
        // The bar is a child of the dark back and has the same size, so the back shows wherever
        // the fill has drained away.
        bar_ =
            &MakeRect("Bar", back.transform(), {0, 0}, {0, 0}, {300, 30}).gameObject().AddComponent<Image>();
        bar_->SetColor({0.2f, 0.85f, 0.3f, 1});
        // The fill amount set in Update takes effect through this image type; the fill method
        // makes it shrink along the width.
        bar_->SetImageType(Image::Type::Filled);
        bar_->SetFillMethod(Image::FillMethod::Horizontal);

        RectTransform& buttonRect = MakeRect("Button", root, {1, 0}, {-20, 20}, {220, 80});
        Image& face = buttonRect.gameObject().AddComponent<Image>();
        face.SetColor({0.2f, 0.45f, 0.9f, 1});
        auto& button = buttonRect.gameObject().AddComponent<Button>();
        Text& label = MakeRect("Label", buttonRect.transform(), {0, 0}, {0, 0}, {220, 80})
                          .gameObject()
                          .AddComponent<Text>();
        label.SetText("Clicks: 0");
        label.SetFontSize(28);
        label.SetAlignment(TextAnchor::MiddleCenter);
        // The handler keeps this and a reference to the label, so both have to outlive the
        // subscription. The label is a child of the button's own object. The count is raised
        // before it is shown, so the first click reads 1.
        button.onClick.Subscribe(*this, [this, &label] { label.SetText(Format("Clicks: {0}", ++clicks_)); });
    }

    // The cosine is mapped from -1..1 to 0..1: full at time 0, empty at about 3.1 seconds and full
    // again at about 6.3.
    void Update() override { bar_->SetFillAmount(0.5f + 0.5f * std::cos(Time::GameTime())); }

private:
    Image* bar_ = nullptr;
    int clicks_ = 0;
};

}  // namespace

void RegisterDemoScene(SceneManager& scenes) {
    scenes.Register("Demo", [](Scene&) {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({0, 3, -8});
        // Comes after SetPosition, as the direction to look in depends on where the camera stands.
        camera->transform().LookAt(Vector3{0, 1, 0});

        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>().SetType(LightType::Directional);
        sun->transform().SetRotation(Quat::Euler(50, -30, 0));

        GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
        ground->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor({0.45f, 0.6f, 0.4f, 1});

        GameObject* spinner = CreatePrimitive(PrimitiveType::Cube, "Spinner");
        spinner->transform().SetPosition({-2, 0.5f, 0});
        spinner->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor({0.9f, 0.5f, 0.2f, 1});
        spinner->AddComponent<Spinner>();

        GameObject* ball = CreatePrimitive(PrimitiveType::Sphere, "Ball");
        ball->transform().SetPosition({2, 0.5f, 0});
        ball->GetComponent<MeshRenderer>()->GetMaterial()->SetMainColor({0.3f, 0.5f, 0.9f, 1});

        GameObject* sparks = GameObject::Create("Sparks");
        sparks->transform().SetPosition({0, 0.2f, 1});
        auto& particles = sparks->AddComponent<ParticleSystem>();
        particles.SetStartSize(0.15f);
        particles.SetStartSpeed(2);
        particles.SetStartLifetime(1.5f);
        // At 40 particles a second, each living 1.5 seconds, about 60 are in the air once the
        // effect has settled.
        particles.SetRateOverTime(40);
        particles.SetStartColor({1, 0.85f, 0.3f, 1});

        GameObject* path = GameObject::Create("Path");
        auto& line = path->AddComponent<LineRenderer>();
        // The points lie slightly above height 0, so that the line does not coincide with the
        // ground's surface.
        line.SetPositions({{-3, 0.05f, -1}, {0, 0.05f, -2}, {3, 0.05f, -1}});
        line.SetStartWidth(0.1f);
        line.SetEndWidth(0.1f);
        line.SetStartColor({1, 1, 1, 1});
        line.SetEndColor({1, 0.2f, 0.2f, 1});

        GameObject* sign = GameObject::Create("Sign");
        sign->transform().SetPosition({0, 2.5f, 0});
        auto& text = sign->AddComponent<TextMesh>();
        text.SetText("Parkour");
        text.SetFontSize(48);
        text.SetCharacterSize(0.05f);
        text.SetAnchor(TextAnchor::MiddleCenter);

        GameObject* runner = GameObject::Create("Runner");
        // The Runner added below looks this animator up in its Start, so both have to sit on the
        // same object.
        runner->AddComponent<Animator>().SetController(AnimatorController::Parse(runnerController, "Runner"));
        runner->AddComponent<HumanoidRig>();
        runner->AddComponent<Runner>();

        GameObject::Create("Dropper")->AddComponent<Dropper>();
        GameObject::Create("Hud")->AddComponent<DemoHud>();
    });
}
