/*
 * Tests the looks a character takes when hit or killed: a short blink, a dissolve, and an emission
 * blink that keeps the material. The controller passes each call on to the effectors of two parts,
 * which swap their renderer's material and move a shader value over time. Frames are stepped by
 * hand at a fixed length, so values can be checked midway. The parts share their authored
 * materials, so the tests also check that the animated values are never written to those.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GamePlay/Attackable/DisolveEffectNew.h"
#include "game/core/GamePlay/Attackable/EffectorControllerNew.h"
#include "game/core/GamePlay/Attackable/EmissionAnimNew.h"
#include "game/core/GamePlay/Attackable/RendererEffectorNew.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Material;

constexpr float kFrame = 0.01f;  // seconds; the blinks below take 0.1 s up and 0.1 s down

// Two bodies of one character that share the authored materials.
class HitEffectsTest : public engine::testing::EngineWith<engine::Input> {
protected:
    HitEffectsTest() {
        GameObject& character = *GameObject::Create("Character");
        controller = &character.AddComponent<EffectorControllerNew>();
        for (const char* name : {"Body", "Head"}) {
            GameObject& part = *GameObject::Create(name, &character.transform());
            auto& renderer = part.AddComponent<engine::MeshRenderer>();
            renderer.SetSharedMaterial(normal);
            auto& effector = part.AddComponent<RendererEffectorNew>();
            effector._renderer = renderer;
            effector.defaultMaterial = normal;
            effector.highlightMaterial = highlight;
            effector.dissolveMaterial = dissolve;
            effector.timeDissolve = 0.5f;
            renderers.push_back(&renderer);
            effectors.push_back(&effector);
            controller->effects.push_back(effector);
        }
        // One frame lets the new components start before a test calls them.
        Step(1, kFrame);
    }

    // Adding a half rounds to the nearest frame. A quotient such as 0.05 / 0.01 can land just
    // under 5 as a float, and the cast alone would then drop a frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // The shader of the material the renderer shows.
    std::string Look(int part) const { return renderers[part]->SharedMaterial()->Shader(); }
    float Value(int part, const char* property) const {
        return renderers[part]->SharedMaterial()->GetFloat(property);
    }
    // The properties must be absent, not merely zero: a value written to a shared material would
    // show on every part that uses it.
    void ExpectAuthoredMaterialsUntouched() const {
        for (const auto& material : {normal, highlight, dissolve}) {
            EXPECT_FALSE(material->HasProperty("_BlinkValue")) << material->Name();
            EXPECT_FALSE(material->HasProperty("_BlinkColor")) << material->Name();
            EXPECT_FALSE(material->HasProperty("_DisolveValue")) << material->Name();
        }
    }

    std::shared_ptr<Material> normal = std::make_shared<Material>("Skin", "Standard");
    std::shared_ptr<Material> highlight = std::make_shared<Material>("Hit", "Highlight");
    std::shared_ptr<Material> dissolve = std::make_shared<Material>("Death", "Dissolve");
    // These pointers do not own anything. The components belong to their game objects, so the
    // entries of a part dangle once that part is destroyed.
    EffectorControllerNew* controller;
    std::vector<engine::MeshRenderer*> renderers;
    std::vector<RendererEffectorNew*> effectors;
};

TEST_F(HitEffectsTest, AHitBlinksEveryPartInTheSetColourThenTheNormalLookReturns) {
    const engine::Color red{1, 0, 0, 1};
    controller->SetHightlightColor(red);
    for (int blink = 0; blink < 2; ++blink) {
        SCOPED_TRACE(blink == 0 ? "first blink" : "second blink keeps the colour");
        controller->Highlight();
        for (int part : {0, 1}) {
            EXPECT_EQ(Look(part), "Highlight");
            EXPECT_EQ(Value(part, "_BlinkValue"), 0) << "the ramp writes its start first";
            EXPECT_EQ(renderers[part]->SharedMaterial()->GetColor("_BlinkColor"), red);
        }
        StepSeconds(0.05f);
        EXPECT_NEAR(Value(0, "_BlinkValue"), 0.5f, 0.05f);
        StepSeconds(0.1f);
        EXPECT_GT(Value(1, "_BlinkValue"), 0.5f) << "fading out";
        // Now 0.25 s have passed, more than the 0.2 s of a blink, so the authored material itself
        // must be back and not a copy of it.
        StepSeconds(0.1f);
        for (int part : {0, 1})
            EXPECT_EQ(renderers[part]->SharedMaterial(), normal);
    }
    ExpectAuthoredMaterialsUntouched();
}

TEST_F(HitEffectsTest, ADissolveDuringABlinkStopsItAndTheBodyStaysDissolved) {
    controller->Highlight();
    StepSeconds(0.05f);
    controller->Dissolve();
    EXPECT_EQ(Look(0), "Dissolve");
    // The dissolve starts at 0.3 and not at zero. Halfway through its 0.5 s an even rise to 1
    // gives about 0.65, inside the bounds below.
    EXPECT_FLOAT_EQ(Value(0, "_DisolveValue"), 0.3f);
    StepSeconds(0.25f);
    EXPECT_GT(Value(0, "_DisolveValue"), 0.5f);
    EXPECT_LT(Value(0, "_DisolveValue"), 0.9f);
    // Waits well past the end of both effects, so a blink that was still running would have had
    // time to bring the normal material back.
    StepSeconds(1);
    for (int part : {0, 1}) {
        EXPECT_EQ(Look(part), "Dissolve") << "the blink's end never brings the normal look back";
        EXPECT_EQ(Value(part, "_DisolveValue"), 1);
    }
    controller->ResetEffect();
    EXPECT_EQ(renderers[1]->SharedMaterial(), normal);
    ExpectAuthoredMaterialsUntouched();
}

TEST_F(HitEffectsTest, AHitDuringADissolveMakesTheBodyWholeAgainAtTheEndOfTheBlink) {
    controller->Dissolve();
    StepSeconds(0.2f);
    // The hit comes 0.2 s into a dissolve of 0.5 s. The checks run 0.6 s after the dissolve began,
    // when both effects would have ended, so neither may change the look any more.
    controller->Highlight();
    StepSeconds(0.4f);
    EXPECT_EQ(renderers[0]->SharedMaterial(), normal);
    EXPECT_EQ(renderers[1]->SharedMaterial(), normal);
}

TEST_F(HitEffectsTest, ADissolveOfNoTimeIsCompleteAtOnceAndADeadPartIsSkipped) {
    effectors[0]->timeDissolve = 0;
    effectors[1]->timeDissolve = -1;
    // The controller's list still has an entry for the destroyed part. Seeing the second part
    // dissolved shows that the call went past the dead one.
    engine::DestroyImmediate(&renderers[0]->gameObject());
    controller->Dissolve();
    EXPECT_EQ(Look(1), "Dissolve");
    // No frame has been stepped since the call: a time of -1 counts as no time, and the end value
    // is written at once.
    EXPECT_EQ(Value(1, "_DisolveValue"), 1);
}

TEST_F(HitEffectsTest, EmissionBlinksOverlapAndStopEndsThemAllAtZero) {
    auto& emission = renderers[0]->gameObject().AddComponent<EmissionAnimNew>();
    emission._renderer = *renderers[0];
    int finished = 0;
    emission.Play([&finished] { ++finished; });
    StepSeconds(0.05f);
    emission.Play({});
    EXPECT_EQ(Value(0, "_BlinkValue"), 0) << "the second blink writes its start";
    EXPECT_EQ(Look(0), "Standard") << "no material swap";
    // By now the first blink is 0.08 s old and would write about 0.8, the second is 0.03 s old and
    // writes about 0.3. The range below fits only the second.
    StepSeconds(0.03f);
    const float bothWriting = Value(0, "_BlinkValue");
    EXPECT_GT(bothWriting, 0.2f);
    EXPECT_LT(bothWriting, 0.6f) << "the later blink writes after the earlier one each frame";
    StepSeconds(0.2f);
    // Both blinks have ended, but only the first was given a callback; an empty one is allowed.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Value(0, "_BlinkValue"), 0);

    emission.Play([&finished] { ++finished; });
    StepSeconds(0.03f);
    emission.Play({});
    StepSeconds(0.03f);
    // Two blinks are running here. The wait after the stop is longer than a whole blink, so one
    // that was missed would still change the value or raise the count.
    emission.Stop();
    EXPECT_EQ(Value(0, "_BlinkValue"), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(Value(0, "_BlinkValue"), 0);
    EXPECT_EQ(finished, 1) << "a stopped blink never reports";
    ExpectAuthoredMaterialsUntouched();
}

TEST_F(HitEffectsTest, DebugKeysDissolveAndRestoreTheirOwnRenderer) {
    GameObject& prop = renderers[0]->gameObject();
    auto& particle = GameObject::Create("Dust", &prop.transform())->AddComponent<engine::ParticleSystem>();
    // Off, so that the particles can only be playing later because of the key.
    particle.SetPlayOnAwake(false);
    // The component is given no renderer and works on the one of its own object.
    auto& debug = prop.AddComponent<DisolveEffectNew>();
    debug.defaultMaterial = normal;
    debug.disolveMaterial = dissolve;
    debug.timeDisolve = 0.1f;
    debug.particle = particle;
    // Starts from another look, so that finding the normal material after one frame proves that
    // the component set it.
    renderers[0]->SetSharedMaterial(highlight);
    Step(1, kFrame);
    EXPECT_EQ(renderers[0]->SharedMaterial(), normal) << "the default look at start";

    auto& input = engine.System<engine::Input>();
    // A pushed key is seen in the next stepped frame, so each press is followed by a step before
    // its effect is checked.
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::L, true));
    Step(1, kFrame);
    EXPECT_EQ(Look(0), "Dissolve");
    EXPECT_TRUE(particle.IsPlaying());
    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::L, false));
    StepSeconds(0.2f);
    EXPECT_EQ(Value(0, "_DisolveValue"), 1);

    input.PushEvent(engine::InputEvent::KeyEvent(engine::KeyCode::K, true));
    Step(1, kFrame);
    EXPECT_EQ(renderers[0]->SharedMaterial(), normal);
}

}  // namespace
