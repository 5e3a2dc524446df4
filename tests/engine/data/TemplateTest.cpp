/*
 * Loads object trees from files and checks their fields, the references between their objects, and
 * the copies made from them. A template holds a real tree that can be read through Root, but its
 * hooks don't run until Instantiate makes a copy. The tests reach objects by child index and
 * compare addresses, so they rely on the order of children in the content files. The last test
 * feeds in files with one fault each and checks that everything around the fault still loads.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "tests/engine/data/ContentFixture.h"

namespace engine::testing {
namespace {

class TemplateTest : public ContentFixture {};

TEST_F(TemplateTest, TemplateBuildsItsTreeWithFieldsAndReferences) {
    LogCapture log;
    std::shared_ptr<Template> crate = Resources::Load<Template>("Prefabs/Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    GameObject& root = crate->Root();
    EXPECT_EQ(root.Name(), "Crate");
    EXPECT_EQ(root.Tag(), "Box");
    EXPECT_EQ(root.Layer(), 3);
    ASSERT_EQ(root.transform().ChildCount(), 1);
    // The objects found by walking the tree serve below as the expected targets of the linker's
    // references.
    GameObject& lid = root.transform().GetChild(0)->gameObject();
    ASSERT_EQ(lid.transform().ChildCount(), 1);
    GameObject& knob = lid.transform().GetChild(0)->gameObject();
    EXPECT_EQ(lid.transform().LocalPosition(), Vector3(0, 1, 0));
    // Turning a rotation into angles brings rounding, so this is compared with a tolerance while
    // the position is compared exactly.
    EXPECT_NEAR(lid.transform().LocalEulerAngles().y, 90, 1e-4);
    EXPECT_EQ(knob.transform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(knob.ActiveSelf());

    Linker* linker = root.GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->speed, 2.5f);
    EXPECT_EQ(linker->lid.Get(), &lid);
    EXPECT_EQ(linker->hinge.Get(), lid.GetComponent<Hinge>());
    EXPECT_EQ(linker->partner.Get(), knob.GetComponent<Linker>());  // an object id, for a component field
    // A list of references keeps the order of the file.
    EXPECT_EQ(linker->stops, (std::vector<Ref<GameObject>>{&lid, &knob}));
    ASSERT_TRUE(linker->item);
    EXPECT_EQ(linker->item->ID, "coin");
    EXPECT_EQ(knob.GetComponent<Linker>()->partner.Get(), linker);  // points backwards in the file
    EXPECT_EQ(linker->awakened, 0);                                 // templates run no hooks
}

TEST_F(TemplateTest, CopiesReferToTheirOwnTreeNotTheTemplate) {
    std::shared_ptr<Template> crate = Resources::Load<Template>("Prefabs/Crate");
    ASSERT_TRUE(crate);
    Linker& original = *crate->Root().GetComponent<Linker>();
    // With two copies, a copy that redirected the template's own references would show up in the
    // second round or in the check after the loop.
    for (int copyNumber = 0; copyNumber < 2; ++copyNumber) {
        GameObject* copy = Instantiate(crate->Root());
        GameObject& lid = copy->transform().GetChild(0)->gameObject();
        GameObject& knob = lid.transform().GetChild(0)->gameObject();
        Linker* linker = copy->GetComponent<Linker>();
        EXPECT_EQ(linker->awakened, 1);
        // The expected addresses come from the copy's own tree, so a reference still pointing into
        // the template fails here.
        EXPECT_EQ(linker->lid.Get(), &lid);
        EXPECT_EQ(linker->hinge.Get(), lid.GetComponent<Hinge>());
        EXPECT_EQ(linker->partner.Get(), knob.GetComponent<Linker>());
        EXPECT_EQ(linker->stops, (std::vector<Ref<GameObject>>{&lid, &knob}));
        EXPECT_EQ(knob.GetComponent<Linker>()->partner.Get(), linker);
        EXPECT_EQ(linker->item, original.item);  // assets are shared, not copied
    }
    EXPECT_EQ(original.lid.Get(), &crate->Root().transform().GetChild(0)->gameObject());
}

TEST_F(TemplateTest, EachFaultGivesOneClearErrorAndTheRestLoads) {
    struct Case {
        const char* path;
        // Each fragment is searched for separately, so the wording and order between them may
        // change without breaking the test.
        std::vector<const char*> errorNames;  // all in the one error line
        std::function<void(GameObject&)> check;
    };
    // Looks at the root's single child, which has no fault. Its speed of 3 shows that loading went
    // on past the broken part of the root.
    auto intact = [](GameObject& root) {
        ASSERT_EQ(root.transform().ChildCount(), 1);
        Linker* other = root.transform().GetChild(0)->gameObject().GetComponent<Linker>();
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->speed, 3.0f);
    };
    const Case cases[] = {
        {"Broken/UnknownType",
         {"Broken/UnknownType.json", "object \"Root\"", "component \"Nope\"", "unknown component type"},
         [&](GameObject& root) {
             // The unknown component is dropped, but another one on the same object is still
             // added.
             EXPECT_NE(root.GetComponent<Hinge>(), nullptr);
             intact(root);
         }},
        {"Broken/WrongField",
         {"Broken/WrongField.json", "object \"Root\"", "component \"Linker\"", "field \"speed\"", "number"},
         [&](GameObject& root) {
             Linker* linker = root.GetComponent<Linker>();
             // The refused value leaves speed at 1, while lid, a field of the same component, is
             // still filled in.
             EXPECT_EQ(linker->speed, 1.0f);
             EXPECT_EQ(linker->lid.Get(), &root.transform().GetChild(0)->gameObject());
             intact(root);
         }},
        {"Broken/FloatRange",
         {"Broken/FloatRange.json", "object \"Root\"", "component \"Linker\"", "field \"speed\"",
          "float's range"},
         [&](GameObject& root) {
             // A number too large for a float is treated like one of the wrong type: the field
             // keeps its 1 and isn't set to infinity.
             Linker* linker = root.GetComponent<Linker>();
             EXPECT_EQ(linker->speed, 1.0f);
             EXPECT_EQ(linker->lid.Get(), &root.transform().GetChild(0)->gameObject());
             intact(root);
         }},
        {"Broken/Dangling",
         {"Broken/Dangling.json", "object \"Root\"", "component \"Linker\"", "field \"lid\"", "\"ghost\""},
         [&](GameObject& root) {
             Linker* linker = root.GetComponent<Linker>();
             // An id that matches no object leaves the reference empty, and the speed next to it
             // is still read.
             EXPECT_FALSE(linker->lid);
             EXPECT_EQ(linker->speed, 3.0f);
             intact(root);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        std::shared_ptr<Template> loaded = Resources::Load<Template>(c.path);
        ASSERT_TRUE(loaded);
        std::vector<LogEntry> entries = log.Entries();
        // Must stop the test if it fails, since the loop below reads entries[0].
        ASSERT_EQ(entries.size(), 1u);
        for (const char* name : c.errorNames)
            EXPECT_NE(entries[0].text.find(name), std::string::npos) << entries[0].text << " lacks " << name;
        c.check(loaded->Root());
    }
}

}  // namespace
}  // namespace engine::testing
