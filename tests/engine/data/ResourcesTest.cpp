/*
 * Loads content by path and checks which object comes back, when it arrives and what is logged if
 * it can't. Paths carry no extension; the loader is chosen by that of the file, and loading a path
 * again returns the same object. Direct loads answer at once, while async requests finish during a
 * later Step of the engine. A failure gives null, or an unsuccessful request, together with one
 * logged error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "tests/engine/data/ContentFixture.h"

namespace engine::testing {
namespace {

class ResourcesTest : public ContentFixture {
protected:
    // The loader table is static, and the loader registered below refers to a local variable of
    // its test, so it must not outlive that test.
    ~ResourcesTest() override { Resources::RemoveLoader(".txt"); }
};

TEST_F(ResourcesTest, DataAssetsLoadOnceWithTheirAssetReferences) {
    std::shared_ptr<ItemList> list = Resources::Load<ItemList>("Datas/_List/Items");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Datas.size(), 2u);
    EXPECT_EQ(list->Datas[0]->ID, "coin");
    EXPECT_EQ(list->Datas[1]->price, 50);
    EXPECT_EQ(list->Path(), "Datas/_List/Items");
    std::shared_ptr<ItemData> coin = Resources::Load<ItemData>("Datas/Coin");
    // Pointers are compared here, not contents: the list entry, the gem's reference and the direct
    // load must all be one object.
    EXPECT_EQ(coin, list->Datas[0]);
    EXPECT_EQ(list->Datas[1]->next, coin);
    EXPECT_EQ(Resources::Load<ItemList>("Datas/_List/Items"), list);
}

struct TextNote : Asset {
    std::string text;
};

TEST_F(ResourcesTest, OtherLayersAddLoadersByExtension) {
    int loads = 0;
    // The counter is bumped on each call, so a count of 1 after two loads shows that the second
    // one didn't read the file again.
    Resources::RegisterLoader(".txt", [&loads](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        ++loads;
        auto note = std::make_shared<TextNote>();
        std::ifstream(file) >> note->text;
        return note;
    });
    std::shared_ptr<TextNote> note = Resources::Load<TextNote>("Notes/Hello");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "hello");
    EXPECT_EQ(Resources::Load<TextNote>("Notes/Hello"), note);
    EXPECT_EQ(loads, 1);
}

// Each case runs through the direct and then the async way. Both must log, so a first failure
// doesn't silence the second attempt.
TEST_F(ResourcesTest, MissingMalformedOrMistypedGivesNullAndOneError) {
    struct Case {
        const char* path;
        bool asTemplate;
        const char* error;
    };
    // "Datas/Coin" loads well as ItemData, so asking for a Template there fails on the type alone.
    const Case cases[] = {
        {"Datas/Nothing", false, "no resource at \"Datas/Nothing\""},
        {"Datas/Coin", true, "\"Datas/Coin\" holds no asset of the asked type"},
        {"Broken/Malformed", true, "Malformed.json: malformed JSON"},
        {"Broken/Overflow", true, "Overflow.json: malformed JSON"},
        {"Broken/OverflowAsset", false, "OverflowAsset.json: malformed JSON"},
        {"Broken/UnknownAsset", false, "UnknownAsset.json: unknown data asset type \"Nope\""},
    };
    for (const Case& c : cases) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::string(c.path) + (async ? ", async" : ""));
            LogCapture log;
            bool loaded = false;
            if (async) {
                std::shared_ptr<ResourceRequest> request = c.asTemplate
                                                               ? Resources::LoadAsync<Template>(c.path)
                                                               : Resources::LoadAsync<ItemData>(c.path);
                Step();
                EXPECT_TRUE(request->IsDone());
                loaded = request->Succeeded();
            } else {
                loaded = c.asTemplate ? Resources::Load<Template>(c.path) != nullptr
                                      : Resources::Load<ItemData>(c.path) != nullptr;
            }
            EXPECT_FALSE(loaded);
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
    }
}

// A list that must hold something, as lists of levels do.
struct CheckedList : ItemList {
    // Reporting an error here doesn't reject the asset: the load still returns it, and the log
    // names the file, the field and this text.
    void CheckFields(FieldErrors& errors) const override {
        if (Datas.empty()) errors.Error("Datas", "holds nothing");
    }
};

TEST_F(ResourcesTest, AssetsReportWhatTheirFieldsHoldWrongTogetherAndStillLoad) {
    // A data file can name a type only once it is registered; otherwise the load ends in an
    // unknown type error.
    TypeRegistry::RegisterType<CheckedList>("CheckedList");
    struct Case {
        const char* path;
        const char* error;  // null: none
    };
    const Case cases[] = {
        {"Datas/_List/Checked", nullptr},
        {"Broken/EmptyList", "EmptyList.json: field \"Datas\": holds nothing"},
        {"Broken/NoFields", "NoFields.json: field \"Datas\": holds nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_TRUE(Resources::Load<CheckedList>(c.path));
        EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
    }
}

TEST_F(ResourcesTest, AsyncLoadsFinishOnALaterFrame) {
    std::shared_ptr<ResourceRequest> found = Resources::LoadAsync<ItemData>("Datas/Gem");
    std::shared_ptr<ResourceRequest> missing;
    {
        // The capture spans both the request and the step, so the expected error is caught
        // wherever it is logged.
        LogCapture log;
        missing = Resources::LoadAsync<ItemData>("Datas/Nothing");
        EXPECT_FALSE(found->IsDone());
        Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Datas/Nothing"));
    }
    ASSERT_TRUE(found->Succeeded());
    EXPECT_EQ(found->As<ItemData>()->ID, "gem");
    std::shared_ptr<ResourceRequest> crate = Resources::LoadAsync<Template>("Prefabs/Crate");
    Step();
    ASSERT_TRUE(crate->Succeeded());
    EXPECT_EQ(crate->As<Template>()->Root().Name(), "Crate");
    // Asking a finished request for the wrong type gives null, although the request itself
    // succeeded.
    EXPECT_EQ(found->As<ItemList>(), nullptr);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->Loaded(), nullptr);
}

}  // namespace
}  // namespace engine::testing
