/*
 * Sets up asset loading for a test and takes it down again. The fixture registers the sample types
 * before the test body runs, so a derived fixture only adds its own. The samples cover plain
 * values, references to objects and components, lists, and shared assets.
 */
#pragma once
// Engine on the manual clock, content from fixtures/, and the small types the files use.
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace engine::testing {

class Hinge : public Behaviour {};

struct ItemData : DataAsset {
    std::string ID;
    int price = 0;
    std::shared_ptr<ItemData> next;
    void Fields(FieldVisitor& v) override {
        v.Field("ID", ID);
        v.Field("price", price);
        v.Field("next", next);
    }
};

struct ItemList : DataAsset {
    std::vector<std::shared_ptr<ItemData>> Datas;
    void Fields(FieldVisitor& v) override { v.Field("Datas", Datas); }
};

class Linker : public Behaviour {
public:
    float speed = 1;
    Ref<GameObject> lid;
    Ref<Hinge> hinge;
    Ref<Linker> partner;
    std::vector<Ref<GameObject>> stops;
    std::shared_ptr<ItemData> item;
    // Left out of Fields, so visiting the fields can't change it and it counts Awake calls alone.
    int awakened = 0;

    void Fields(FieldVisitor& v) {
        v.Field("speed", speed);
        v.Field("lid", lid);
        v.Field("hinge", hinge);
        v.Field("partner", partner);
        v.Field("stops", stops);
        v.Field("item", item);
    }
    void Awake() override { ++awakened; }
};

class ContentFixture : public EngineFixture {
protected:
    ContentFixture() {
        Application::SetContentPath(DATA_FIXTURES);
        TypeRegistry::RegisterType<Hinge>("Hinge");
        TypeRegistry::RegisterType<Linker>("Linker");
        TypeRegistry::RegisterType<ItemData>("ItemData");
        TypeRegistry::RegisterType<ItemList>("ItemList");
    }
    // Runs before the base destructor, so the assets are released while the engine fixture still
    // exists.
    ~ContentFixture() override {
        Resources::UnloadAll();
        Application::SetContentPath({});
    }
};

}  // namespace engine::testing
