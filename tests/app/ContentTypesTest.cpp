#include <gtest/gtest.h>

#include "app/ContentTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Content can set these types' fields: their field lists are public.
static_assert(Reflected<RectTransform> && Reflected<Image> && Reflected<Text> && Reflected<Button> &&
              Reflected<CanvasGroup>);

class ContentTypesTest : public testing::EngineFixture {
protected:
    ContentTypesTest() {
        RegisterContentTypes();
        Application::SetContentPath(APP_FIXTURES);
    }
    ~ContentTypesTest() override { Application::SetContentPath({}); }
};

TEST_F(ContentTypesTest, AScreenTemplateBuildsWithItsLayoutAndReferences) {
    LogCapture log;
    auto screen = Resources::Load<Template>("GUI/Panel");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    GameObject* panel = Instantiate(screen->Root());
    EXPECT_EQ(panel->GetComponent<Image>()->GetColor(), (Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    Transform* play = panel->transform().Find("Play");
    ASSERT_NE(play, nullptr);
    // Anchored to the panel's top-right corner, 10 in: its pivot sits at (290, 190) in the panel.
    EXPECT_FLOAT_EQ(play->LocalPosition().x, 290);
    EXPECT_FLOAT_EQ(play->LocalPosition().y, 190);
    auto* button = play->gameObject().GetComponent<Button>();
    EXPECT_EQ(button->TargetGraphic(), play->gameObject().GetComponent<Image>())
        << "a reference into the copy";
    EXPECT_FALSE(button->Interactable());
    auto* label = play->Find("Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Play");
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
}

TEST_F(ContentTypesTest, APhysicsTemplateKeepsItsShapesAndBodySettings) {
    auto crate = Resources::Load<Template>("Prefabs/Crate");
    ASSERT_NE(crate, nullptr);
    GameObject* copy = Instantiate(crate->Root());
    auto* box = copy->GetComponent<BoxCollider>();
    EXPECT_EQ(box->Size(), (Vector3{2, 1, 1}));
    EXPECT_EQ(box->Center(), (Vector3{0, 0.5f, 0}));
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->Mass(), 4);
    EXPECT_FALSE(copy->GetComponent<Rigidbody>()->UseGravity());
    EXPECT_EQ(copy->GetComponent<NavMeshObstacle>()->Size(), (Vector3{2, 1, 1}));
}

}  // namespace
}  // namespace engine
