/*
 * Puts the flicker component on a mesh with two materials, then reads blend settings and alpha
 * back from the renderer's own material copies. The fixture sets the object up once for each test,
 * and the tests drive it with DoFlicker and counted steps, so every expected alpha follows from
 * the time stepped so far.
 */
#include "game/player/Character/ModelRendererQXNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

class ModelRendererTest : public engine::testing::EngineFixture {
protected:
    ModelRendererTest() {
        engine::GameObject* go = engine::GameObject::Create("Body");
        // The object stays inactive until its fields are filled, so that enabling it finds the
        // renderer to work on.
        go->SetActive(false);
        body = &go->AddComponent<engine::MeshRenderer>();
        body->SetSharedMaterials(
            {std::make_shared<engine::Material>("Skin"), std::make_shared<engine::Material>("Cloth")});
        flicker = &go->AddComponent<ModelRendererQXNew>();
        flicker->renderers = {body};
        flicker->startAlpha = 1;
        flicker->endAlpha = 0.2f;
        flicker->timeDo = 0.5f;
        go->SetActive(true);
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& material : body->GetMaterials())
            alphas.push_back(material->GetColor("_Color").a);
        return alphas;
    }
    engine::Material& Cloth() const { return *body->GetMaterials()[1]; }

    engine::MeshRenderer* body = nullptr;
    ModelRendererQXNew* flicker = nullptr;
};

TEST_F(ModelRendererTest, EnablingMakesEveryMaterialOpaque) {
    for (const auto& material : body->GetMaterials()) {
        EXPECT_EQ(material->GetFloat("_Mode"), 0);
        EXPECT_EQ(material->GetInt("_SrcBlend"), 1);
        EXPECT_EQ(material->GetInt("_DstBlend"), 0);
        EXPECT_EQ(material->GetInt("_ZWrite"), 1);
        EXPECT_EQ(material->RenderQueue(), 2000);
        EXPECT_FALSE(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    }
    EXPECT_EQ(body->SharedMaterials()[0]->RenderQueue(), 2000) << "the authored material is left alone";
}

TEST_F(ModelRendererTest, AFlickerFadesWholePeriodsOnGameTimeThenTurnsOpaque) {
    engine::LogCapture log;
    // 1.2 / 0.5 is 2.4, cut down to 2 whole fades, hence the 1 s in the log line.
    flicker->DoFlicker(1.2f);  // two whole fades of 0.5 s
    EXPECT_TRUE(log.Contains("Do flicker in 1s"));
    EXPECT_EQ(Cloth().GetFloat("_RenderingMode"), 3);
    EXPECT_EQ(Cloth().GetInt("_DstBlend"), 10);
    EXPECT_EQ(Cloth().GetInt("_ZWrite"), 0);
    EXPECT_TRUE(Cloth().IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(Cloth().RenderQueue(), 3000);

    // 15 steps make 0.25 s, half of one fade, so alpha is midway between 1 and 0.2.
    Step(15, 0.25 / 15);  // first fade, down: halfway
    EXPECT_NEAR(Alphas()[0], 0.6f, 1e-4);
    EXPECT_NEAR(Alphas()[1], 0.6f, 1e-4);
    engine::Time::SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(Alphas()[0], 0.6f, 1e-4) << "paused: the flicker waits";
    engine::Time::SetTimeScale(1);
    Step(15, 0.25 / 15);
    EXPECT_NEAR(Alphas()[0], 0.2f, 1e-4);
    Step(15, 0.25 / 15);  // second fade, back up: halfway
    EXPECT_NEAR(Alphas()[0], 0.6f, 1e-4);
    EXPECT_EQ(Cloth().RenderQueue(), 3000);
    // The fade needs 15 of these steps; the sixteenth leaves room for the frame that ends the
    // flicker.
    Step(16, 0.25 / 15);
    EXPECT_NEAR(Alphas()[0], 1, 1e-4);
    EXPECT_EQ(Cloth().RenderQueue(), 2000) << "opaque again at the end";
    EXPECT_EQ(Cloth().GetFloat("_Mode"), 0);
}

TEST_F(ModelRendererTest, ANewFlickerReplacesARunningOneAndNoPeriodDoesNothing) {
    // Had this 5 s flicker gone on, the materials would still be in the transparent queue at the
    // check below.
    flicker->DoFlicker(5);
    Step(10);
    flicker->DoFlicker(0.5f);
    Step(31);
    EXPECT_EQ(Cloth().RenderQueue(), 2000) << "only the new, shorter flicker ran";

    // Without a period there are no whole fades to count, so the call has to warn and leave the
    // materials opaque.
    flicker->timeDo = 0;
    engine::LogCapture log;
    flicker->DoFlicker(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(log.Contains("Do flicker in"));
    EXPECT_EQ(Cloth().RenderQueue(), 2000);
}

}  // namespace
