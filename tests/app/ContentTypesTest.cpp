/*
 * Checks that component types can be filled from content and copied. Two tests build fixture
 * templates and compare the objects with expected values. The last one goes through every
 * registered type: ReferenceFiller points its references at new children of a detached original,
 * the original is instantiated, and ReferenceReader visits the same fields of the copy. IsInside
 * then follows each target up to the copy's root. TypeProbes tells the filler which component type
 * a reference accepts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ContentTypes.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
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
    // The content path is static, so it is cleared to keep later tests from loading these
    // fixtures.
    ~ContentTypesTest() override { Application::SetContentPath({}); }
};

// The expected numbers repeat what the GUI/Panel fixture sets, so the two must be changed
// together.
TEST_F(ContentTypesTest, AScreenTemplateBuildsWithItsLayoutAndReferences) {
    LogCapture log;
    auto screen = Resources::Load<Template>("GUI/Panel");
    ASSERT_NE(screen, nullptr);
    // Checked besides the null test, since a template may be returned although errors were logged.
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

// List elements are visited without a name.
std::string FieldName(std::string_view name) {
    return name.empty() ? "(list element)" : std::string(name);
}

// One detached component of every registered type, to find which type a reference slot takes.
class TypeProbes {
public:
    // probes_ holds bare pointers to components owned by the objects in holders_, so both must
    // live equally long. Moving a unique_ptr into the vector leaves the object where it is, and
    // the pointers stay valid.
    TypeProbes() {
        for (const ComponentType* type : TypeRegistry::ComponentTypes()) {
            auto holder = GameObject::CreateDetached(type->name);
            probes_.push_back({type, &type->add(*holder)});
            holders_.push_back(std::move(holder));
        }
    }
    // The first registered type whose component the slot takes (the slot keeps it).
    const ComponentType* TypeFor(ReferenceSlot& slot) const {
        // When a slot accepts several types, as a reference to a base class does, registration
        // order decides. The slot is left pointing at the probe, so the caller has to set it
        // again.
        for (const auto& [type, component] : probes_) {
            if (slot.Set(component)) return type;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<const ComponentType*, Component*>> probes_;
    std::vector<std::unique_ptr<GameObject>> holders_;
};

// Points every reference of a component at a new child of the tree: the child itself, its
// transform, or a component of the slot's type added to it. Empty lists get one element so
// that lists of references are filled too.
class ReferenceFiller final : public SlotVisitor {
public:
    ReferenceFiller(Transform& tree, const TypeProbes& probes) : tree_(tree), probes_(probes) {}

    // Each reference gets a child of its own. The object and its transform are tried first, so a
    // component is added only when the slot refuses both.
    void VisitReference(std::string_view name, ReferenceSlot& slot) override {
        GameObject& child = *GameObject::Create("Target", &tree_);
        if (slot.Set(&child) || slot.Set(&child.transform())) {
            ++filled;
        } else if (const ComponentType* type = probes_.TypeFor(slot)) {
            // Replaces the probe that TypeFor left in the slot. The probe lives outside the tree,
            // so keeping it would make the copy point outside itself.
            slot.Set(&type->add(child));
            ++filled;
        } else {
            // No registered type fits, and the test reports the name as a failure instead of
            // passing over the reference.
            unfilled.push_back(FieldName(name));
        }
    }
    void VisitList(std::string_view name, ListSlot& list) override {
        // An empty list has no elements to visit, so references inside it would go untested. Lists
        // that already have elements keep their size.
        if (list.Size() == 0) list.Resize(1);
        SlotVisitor::VisitList(name, list);
    }

    // Compared later with the number of references read from the copy.
    int filled = 0;
    std::vector<std::string> unfilled;

private:
    // Held by reference, so the tree and the probes must outlive the filler.
    Transform& tree_;
    const TypeProbes& probes_;
};

// Null targets are recorded too, so a reference lost in copying still counts and then fails the
// test. Lists are visited at the size the copy gave them.
class ReferenceReader final : public SlotVisitor {
public:
    void VisitReference(std::string_view name, ReferenceSlot& slot) override {
        targets.push_back({FieldName(name), slot.Get()});
    }

    std::vector<std::pair<std::string, Object*>> targets;
};

// Climbs from the object's transform through its parents; the root itself counts as inside. A null
// pointer, or an object that is neither a GameObject nor a Component, leaves the start null and
// gives false.
bool IsInside(const Object* object, const GameObject& root) {
    const Transform* at = nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(object)) at = &go->transform();
    if (auto* component = dynamic_cast<const Component*>(object)) at = &component->transform();
    for (; at; at = at->Parent()) {
        if (&at->gameObject() == &root) return true;
    }
    return false;
}

TEST_F(ContentTypesTest, ACopyOfEveryComponentTypePointsItsReferencesIntoTheCopy) {
    // Comes before the probes, which create one component of every registered type, so that
    // components looking for an engine system can find it.
    InstallEngineSystems(engine, DisplayMode::Headless);
    const TypeProbes probes;
    for (const ComponentType* type : TypeRegistry::ComponentTypes()) {
        SCOPED_TRACE(type->name);
        auto original = GameObject::CreateDetached(type->name);
        Component& component = type->add(*original);
        ReferenceFiller filler(original->transform(), probes);
        type->fields(component, filler);
        EXPECT_EQ(filler.unfilled, std::vector<std::string>{}) << "references that no registered type fits";

        const auto& components = original->Components();
        // The position is looked up because the object may hold other components besides this one.
        // The copy's counterpart is then taken from the same position, which relies on copying
        // keeping the order: the second component, index 1, is matched with index 1.
        const auto index = std::find_if(components.begin(), components.end(),
                                        [&](const auto& c) { return c.get() == &component; }) -
                           components.begin();
        GameObject* copy = Instantiate(*original);
        ReferenceReader reader;
        type->fields(*copy->Components()[index], reader);
        // Without the count, a list that came back shorter in the copy would leave nothing for the
        // loop below to fail on.
        EXPECT_EQ(static_cast<int>(reader.targets.size()), filler.filled);
        for (const auto& [name, target] : reader.targets)
            EXPECT_TRUE(target && IsInside(target, *copy)) << name << " points outside the copy";
        // Removed before the next type is tried, so copies do not pile up in the scene.
        DestroyImmediate(copy);
    }
}

}  // namespace
}  // namespace engine
