/*
 * Runs the same checks over different kinds of toggler by reducing each to a Built: the toggler
 * and a function that reads the door back as open, closed or between. The first suite sets both
 * end states with SetState, then opens and closes and compares the reports with the timing its
 * table row declares. The second suite interrupts a running animation with another call and checks
 * that only the later call takes effect. A new kind needs a builder and a row in the table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Toggler/ActiveTogglerNew.h"
#include "game/core/Toggler/LayerTogglerNew.h"
#include "game/core/Toggler/LightTogglerNew.h"
#include "game/core/Toggler/MaterialTogglerNew.h"
#include "game/core/Toggler/OnOffGroupTogglerNew.h"
#include "game/core/Toggler/ParticleTogglerNew.h"
#include "game/core/Toggler/TransformTogglerNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Between means that neither end state matches, such as a light half way through its fade. The
// Active and Particle builders have just two states and never return it.
enum class Shows { Closed, Open, Between };

// When Open and Close report.
enum class Reports {
    InCall,          // before the call returns
    AfterTween,      // once a 0.5 s tween of game time has ended
    AfterRealDelay,  // once 0.5 s of real time has passed, with the game paused
};

// Owns nothing: the toggler belongs to the door, and shows captures references to the door or its
// parts, so a Built is usable only while the door lives.
struct Built {
    TogglerNew* toggler;
    std::function<Shows()> shows;
};

struct ToggleCase {
    const char* name;
    std::function<Built(GameObject& door)> build;
    Reports when;
};
// GoogleTest finds this by argument lookup and prints the name; without it a failing case would
// appear as raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

// Open is tested first and wins if both are true, so a builder must give its two ends different
// values or a failed Close would go unseen.
Shows Either(bool open, bool closed) {
    return open ? Shows::Open : closed ? Shows::Closed : Shows::Between;
}

bool Near(engine::Vector3 a, engine::Vector3 b) {
    return glm::length(a - b) < 1e-4f;
}

Built Active(GameObject& door, bool activeOnOpen) {
    auto& toggler = door.AddComponent<ActiveTogglerNew>();
    toggler.activeOnOpen = activeOnOpen;
    // The door's active flag is compared with the setting, so with activeOnOpen false a hidden
    // door counts as open. The toggler sits on the very object it hides, and has to report even
    // then.
    return {&toggler, [&door, activeOnOpen] {
                return door.ActiveSelf() == activeOnOpen ? Shows::Open : Shows::Closed;
            }};
}

Built Layer(GameObject& door) {
    auto& toggler = door.AddComponent<LayerTogglerNew>();
    toggler.offLayer = 2;
    toggler.onLayer = 5;
    return {&toggler, [&door] { return Either(door.Layer() == 5, door.Layer() == 2); }};
}

Built Material(GameObject& door) {
    auto& renderer = door.AddComponent<engine::MeshRenderer>();
    auto& toggler = door.AddComponent<MaterialTogglerNew>();
    toggler._renderer = renderer;
    toggler.offMaterial = std::make_shared<engine::Material>("Off");
    toggler.onMaterial = std::make_shared<engine::Material>("On");
    // Compares the material pointers, so the toggler must put these very materials on the renderer
    // and not copies of them.
    return {&toggler, [&renderer, &toggler] {
                return Either(renderer.SharedMaterial() == toggler.onMaterial,
                              renderer.SharedMaterial() == toggler.offMaterial);
            }};
}

Built Particle(GameObject& door, bool reverse) {
    auto& particles = GameObject::Create("Sparks", &door.transform())->AddComponent<engine::ParticleSystem>();
    // Keeps the particles from starting by themselves, so whether they play depends on the
    // toggler.
    particles.SetPlayOnAwake(false);
    auto& toggler = door.AddComponent<ParticleTogglerNew>();
    toggler.particle = particles;
    toggler.reverse = reverse;
    // With reverse true, stopped particles give false != true and so count as open.
    return {&toggler,
            [&particles, reverse] { return particles.IsPlaying() != reverse ? Shows::Open : Shows::Closed; }};
}

Built LightFade(GameObject& door) {
    auto& light = door.AddComponent<engine::Light>();
    auto& toggler = door.AddComponent<LightTogglerNew>();
    toggler._light = light;
    toggler.intensity = 2;
    toggler.timeDo = 0.5f;
    // Both ends need the enabled flag and the exact intensity. A light still on at intensity 1 is
    // Between, and so is one that has faded to 0 but was not switched off.
    return {&toggler, [&light] {
                return Either(light.Enabled() && light.Intensity() == 2,
                              !light.Enabled() && light.Intensity() == 0);
            }};
}

Built Groups(GameObject& door) {
    GameObject& on = *GameObject::Create("On", &door.transform());
    GameObject& off = *GameObject::Create("Off", &door.transform());
    auto& toggler = door.AddComponent<OnOffGroupTogglerNew>();
    toggler.onGroup = on;
    toggler.offGroup = off;
    toggler.timeDelay = 0.5f;
    return {&toggler, [&on, &off] {
                return Either(on.ActiveSelf() && !off.ActiveSelf(), !on.ActiveSelf() && off.ActiveSelf());
            }};
}

Built Pose(GameObject& door) {
    auto& toggler = door.AddComponent<TransformTogglerNew>();
    toggler.main = door.transform();
    toggler.timeOpen = 0.5f;
    // The values are position, angle and scale. closeConfig keeps its defaults, which serve as the
    // closed pose.
    toggler.openConfig = {{0, 2, 0}, {0, 90, 0}, {2, 2, 2}};
    return {&toggler, [&door, &toggler] {
                const engine::Transform& t = door.transform();
                // Rotations are compared by the angle between them, because different Euler angles
                // can describe the same rotation.
                const auto at = [&t](const TransformConfigs& c) {
                    return Near(t.LocalPosition(), c.Position) && Near(t.LocalScale(), c.Scale) &&
                           engine::Quat::Angle(t.LocalRotation(), engine::Quat::Euler(c.Angle)) < 0.01f;
                };
                return Either(at(toggler.openConfig), at(toggler.closeConfig));
            }};
}

// Active and Particle take an extra flag, so small lambdas fix it and each setting becomes a case
// of its own.
const ToggleCase kinds[] = {
    {"Active", [](GameObject& d) { return Active(d, true); }, Reports::InCall},
    {"ActiveHiddenWhenOpen", [](GameObject& d) { return Active(d, false); }, Reports::InCall},
    {"Layer", Layer, Reports::InCall},
    {"Material", Material, Reports::InCall},
    {"Particle", [](GameObject& d) { return Particle(d, false); }, Reports::InCall},
    {"ParticleReversed", [](GameObject& d) { return Particle(d, true); }, Reports::InCall},
    {"Light", LightFade, Reports::AfterTween},
    {"OnOffGroup", Groups, Reports::AfterRealDelay},
    {"Transform", Pose, Reports::AfterTween},
};

class TogglerKindsTest : public engine::testing::EngineWith<engine::TweenSystem>,
                         public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(TogglerKindsTest, EachCallReachesItsStateAndOpenAndCloseReportOnceAtTheirMoment) {
    const ToggleCase& kind = GetParam();
    Built built = kind.build(*GameObject::Create("Door"));
    TogglerNew& toggler = *built.toggler;

    // Checks both end states without animation and leaves the door closed, which is where the Open
    // below has to start.
    toggler.SetState(true);
    EXPECT_EQ(built.shows(), Shows::Open);
    toggler.SetState(false);
    EXPECT_EQ(built.shows(), Shows::Closed);

    // With game time stopped, a delay counted in game time would never end, so the report proves
    // that real time is used.
    if (kind.when == Reports::AfterRealDelay) engine::Time::SetTimeScale(0);
    // The order matters: Close starts from the open state that the Open before it reached.
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "Close");
        const Shows from = open ? Shows::Closed : Shows::Open;
        const Shows to = open ? Shows::Open : Shows::Closed;
        int reports = 0;
        const auto report = [&reports] { ++reports; };
        open ? toggler.Open(report) : toggler.Close(report);
        if (kind.when == Reports::InCall) {
            EXPECT_EQ(reports, 1);
        } else {
            EXPECT_EQ(reports, 0);
            Step(15);  // 0.25 s
            EXPECT_EQ(reports, 0);
            // Half way through, a tween has left its start, while a delayed switch has not
            // happened yet and still shows the old state.
            EXPECT_EQ(built.shows(), kind.when == Reports::AfterTween ? Shows::Between : from);
            Step(20);  // 0.58 s
            EXPECT_EQ(reports, 1);
        }
        EXPECT_EQ(built.shows(), to);
        // Another half second would reveal a second report or a late change of state.
        Step(30);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(built.shows(), to);
    }
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, TogglerKindsTest, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A second call while the first still animates: the first never reports and never undoes
// the second, even once its own tween would have ended.
struct InterruptCase {
    const char* name;
    std::function<Built(GameObject& door)> build;
    bool firstOpens;
    enum class Then { Open, Close, SetOpen, SetClosed } then;
};
void PrintTo(const InterruptCase& c, std::ostream* os) {
    *os << c.name;
}
using Then = InterruptCase::Then;

// Both builders used here animate for 0.5 s, so the first call can be caught half way. Kinds that
// finish inside the call have nothing to interrupt.
const InterruptCase interrupts[] = {
    {"LightClosedThenOpened", LightFade, false, Then::Open},
    {"LightOpenedThenClosed", LightFade, true, Then::Close},
    {"LightClosedThenSetOpen", LightFade, false, Then::SetOpen},
    {"TransformOpenedThenClosed", Pose, true, Then::Close},
    {"TransformOpenedThenSetClosed", Pose, true, Then::SetClosed},
};

class InterruptedTogglerTest : public engine::testing::EngineWith<engine::TweenSystem>,
                               public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InterruptedTogglerTest, OnlyTheLastCallCountsAndTheFirstNeverReports) {
    const InterruptCase& kind = GetParam();
    Built built = kind.build(*GameObject::Create("Door"));
    TogglerNew& toggler = *built.toggler;
    int firstReports = 0;
    int secondReports = 0;
    // Starts from the opposite state, so the first call has a full way to animate.
    toggler.SetState(!kind.firstOpens);
    kind.firstOpens ? toggler.Open([&] { ++firstReports; }) : toggler.Close([&] { ++firstReports; });
    Step(15);
    // Stops the test here if the first animation is not under way, since the rest would then prove
    // nothing about interruption.
    ASSERT_EQ(built.shows(), Shows::Between);

    const auto second = [&] { ++secondReports; };
    bool endsOpen = false;
    switch (kind.then) {
        case Then::Open:
            toggler.Open(second);
            endsOpen = true;
            break;
        case Then::Close:
            toggler.Close(second);
            break;
        case Then::SetOpen:
            toggler.SetState(true);
            endsOpen = true;
            break;
        case Then::SetClosed:
            toggler.SetState(false);
            break;
    }
    // 1.5 s is well past the 0.25 s left of the first animation and the 0.5 s of the second, so a
    // leftover tween or report would have shown itself.
    Step(90);
    EXPECT_EQ(built.shows(), endsOpen ? Shows::Open : Shows::Closed);
    EXPECT_EQ(firstReports, 0);
    // SetState takes no callback, so after SetOpen or SetClosed the second counter stays at 0.
    EXPECT_EQ(secondReports, kind.then == Then::Open || kind.then == Then::Close ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, InterruptedTogglerTest, ::testing::ValuesIn(interrupts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
