/*
 * Pins down when a renderer stops sharing a material asset and gets a copy of its own. Renderers
 * start out pointing at one shared material; GetMaterial puts a private copy in the slot the first
 * time and returns that same copy afterwards, while SharedMaterial reports what the slot holds
 * now. The tests write through one path and read through the other, after reassignment, with
 * several slots, after cloning and with a loaded asset. The last test covers keywords on a bare
 * material.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class MaterialTest : public testing::EngineFixture {
protected:
    // googletest builds a new fixture for each test, so changes to this asset do not carry over
    // into the next one.
    std::shared_ptr<Material> skin = std::make_shared<Material>("Skin");
    // The renderer starts with the slot pointing at skin itself, so a later pointer comparison
    // with skin tells whether a copy has been made.
    MeshRenderer& NewRenderer(const char* name) {
        auto& renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(skin);
        return renderer;
    }
};

TEST_F(MaterialTest, WritingOneRenderersMaterialLeavesTheOthersAndTheAssetAlone) {
    MeshRenderer& hit = NewRenderer("Hit");
    MeshRenderer& bystander = NewRenderer("Bystander");
    // Written to the asset before any copy exists, so 0.25 is the value that must still be there
    // after the copy is set to 1.
    skin->SetFloat("_BlinkValue", 0.25f);

    hit.GetMaterial()->SetFloat("_BlinkValue", 1);
    hit.GetMaterial()->SetColor("_BlinkColor", Color::Red());

    EXPECT_EQ(hit.GetMaterial(), hit.SharedMaterial()) << "one copy, made on the first write";
    EXPECT_NE(hit.SharedMaterial(), skin);
    EXPECT_FLOAT_EQ(hit.GetMaterial()->GetFloat("_BlinkValue"), 1);
    EXPECT_EQ(hit.GetMaterial()->GetColor("_BlinkColor"), Color::Red());
    // Read through SharedMaterial on purpose: GetMaterial would give the bystander a copy and the
    // comparison with skin would fail.
    EXPECT_EQ(bystander.SharedMaterial(), skin);
    EXPECT_FLOAT_EQ(skin->GetFloat("_BlinkValue"), 0.25f);
    EXPECT_FALSE(skin->HasProperty("_BlinkColor"));
}

TEST_F(MaterialTest, AssigningASharedMaterialCopiesItAgainOnTheNextWrite) {
    MeshRenderer& renderer = NewRenderer("Body");
    auto highlight = std::make_shared<Material>("Highlight");
    // Makes a copy of skin holding 0.3, which the next assignment has to discard.
    renderer.GetMaterial()->SetFloat("_DisolveValue", 0.3f);

    renderer.SetSharedMaterial(highlight);
    // The slot points at an asset again, so this call makes a second copy, now from highlight, and
    // the blue lands there.
    renderer.GetMaterial()->SetColor("_BlinkColor", Color::Blue());

    EXPECT_FALSE(highlight->HasProperty("_BlinkColor"));
    EXPECT_EQ(renderer.SharedMaterial()->GetColor("_BlinkColor"), Color::Blue());
    EXPECT_FALSE(renderer.SharedMaterial()->HasProperty("_DisolveValue")) << "the old copy is gone";
}

TEST_F(MaterialTest, EverySlotGetsItsOwnCopy) {
    MeshRenderer& renderer = NewRenderer("Body");
    auto trim = std::make_shared<Material>("Trim");
    // Replaces the single slot set by NewRenderer with two, in list order.
    renderer.SetSharedMaterials({skin, trim});

    // The returned pointers are the copies now sitting in the slots, so changing them shows up
    // through SharedMaterials below.
    for (const auto& material : renderer.GetMaterials())
        material->SetRenderQueue(Material::TransparentQueue);

    EXPECT_EQ(renderer.SharedMaterials()[0]->RenderQueue(), Material::TransparentQueue);
    EXPECT_EQ(renderer.SharedMaterials()[1]->RenderQueue(), Material::TransparentQueue);
    EXPECT_EQ(skin->RenderQueue(), Material::GeometryQueue);
    EXPECT_EQ(trim->RenderQueue(), Material::GeometryQueue);
}

TEST_F(MaterialTest, AnInstantiatedRendererDoesNotShareTheOriginalsCopy) {
    MeshRenderer& original = NewRenderer("Bot");
    original.GetMaterial()->SetFloat("_BlinkValue", 0.5f);

    // Cloning happens after the original already has its copy; if the clone kept pointing at it,
    // the write of 1 below would also change the original's 0.5.
    MeshRenderer* clone = Instantiate(original);
    clone->GetMaterial()->SetFloat("_BlinkValue", 1);

    EXPECT_NE(clone->SharedMaterial(), original.SharedMaterial());
    EXPECT_FLOAT_EQ(original.GetMaterial()->GetFloat("_BlinkValue"), 0.5f);
    EXPECT_FLOAT_EQ(clone->GetMaterial()->GetFloat("_BlinkValue"), 1);
}

TEST_F(MaterialTest, AMaterialAssetLoadsItsPropertiesByName) {
    // The content path and the type registration have to be in place before Load can find the file
    // and build a Material from it.
    Application::SetContentPath(RENDER_FIXTURES);
    RegisterRenderTypes();
    auto highlight = Resources::Load<Material>("Materials/Highlight");
    ASSERT_NE(highlight, nullptr);

    EXPECT_EQ(highlight->Shader(), "Highlight");
    EXPECT_EQ(highlight->RenderQueue(), Material::TransparentQueue);
    EXPECT_FLOAT_EQ(highlight->GetFloat("_BlinkValue"), 0.5f);
    EXPECT_TRUE(highlight->HasProperty("_ZWrite"));
    EXPECT_EQ(highlight->GetColor("_BlinkColor"), Color::Red());
    EXPECT_EQ(highlight->GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    EXPECT_EQ(highlight->GetTextureScale("_MainTex"), Vector2(2, 2));
    EXPECT_TRUE(highlight->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));

    MeshRenderer& renderer = NewRenderer("Body");
    renderer.SetSharedMaterial(highlight);
    renderer.GetMaterial()->SetFloat("_BlinkValue", 1);
    // Loading the same path again gives the asset as cached, still at 0.5 although the renderer's
    // copy now holds 1.
    EXPECT_FLOAT_EQ(Resources::Load<Material>("Materials/Highlight")->GetFloat("_BlinkValue"), 0.5f)
        << "the cached asset is untouched";
    // The cache and content path are static state that outlives this test, so both are reset for
    // the tests that follow.
    Resources::UnloadAll();
    Application::SetContentPath({});
}

TEST_F(MaterialTest, KeywordsSwitchOnAndOff) {
    Material material;
    material.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHATEST_ON");  // never on: no effect

    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));
}

}  // namespace
}  // namespace engine
