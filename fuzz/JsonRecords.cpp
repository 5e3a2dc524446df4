// JSON records: one with every field kind, the saved date form, spreadsheet replies and the
// remote ad rules. A record that reads must write a text that reads back without an error.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonRecord.h"
#include "fuzz/ScratchFolder.h"
#include "modules/publisher/Ads/AdsRemoteSetting.h"
#include "modules/zem/Prefs/JsonDateTime.h"
#include "modules/zem/Sheet/SheetData.h"

namespace {

// A plain enum with no values given, so its members count up from 0: Calm 0, Angry 1, Sleepy 2.
enum class Mood { Calm, Angry, Sleepy };
// Flag bits with a gap: 4 has no name, so a number such as 12 (8 + 4) holds a bit that no member
// stands for.
enum class Flags : uint32_t { None = 0, A = 1, B = 2, C = 8 };
// A scoped enum has no built-in |, so both sides go through uint32_t; A | C gives 9.
[[maybe_unused]] constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// A record inside a record: EveryKind holds it both as a single field and as the element of a
// list, so nested reading is reached by both ways.
struct Inner {
    int count = 0;
    std::vector<float> weights;
    void Fields(engine::FieldVisitor& v) {
        v.Field("count", count);
        v.Field("weights", weights);
    }
};

// Each member has a different type, so one input text can reach the reader and writer of each of
// them. Fields names every member, and the same list serves both directions.
struct EveryKind {
    bool flag = false;
    int number = 0;
    int64_t wide = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    Mood mood = Mood::Calm;
    Flags flags = Flags::None;
    engine::Vector2 size{};
    engine::Vector3 position{};
    engine::Quaternion rotation{};
    engine::Color tint{};
    Inner inner;
    std::vector<Inner> records;
    // A list of lists, the one field here whose elements are lists themselves.
    std::vector<std::vector<std::string>> rows;
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<engine::DataAsset> asset;
    void Fields(engine::FieldVisitor& v) {
        v.Field("flag", flag);
        v.Field("number", number);
        v.Field("wide", wide);
        v.Field("ratio", ratio);
        v.Field("precise", precise);
        v.Field("name", name);
        v.Field("mood", mood);
        v.Field("flags", flags);
        v.Field("size", size);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("tint", tint);
        v.Field("inner", inner);
        v.Field("records", records);
        v.Field("rows", rows);
        v.Field("target", target);
        v.Field("asset", asset);
    }
};

// Reads text as a T, writes the result and reads that again. Only the second read is held to
// account: the input may be anything, but a text that ToJson wrote must be readable by FromJson.
// It compares no values, so a field that comes back changed but without an error goes unnoticed.
template <engine::Reflected T>
void ReadAndWriteBack(std::string_view text) {
    engine::JsonResult<T> read = engine::FromJson<T>(text);
    // Text that gives no record is an ordinary outcome for arbitrary input, not a failure. An
    // error that comes along with a value is let through here.
    if (!read.value) return;
    engine::JsonResult<T> again = engine::FromJson<T>(engine::ToJson(*read.value));
    // The abort is what makes the fuzzer record the input as a failure. An error counts even when
    // a value came with it.
    if (!again.value || !again.error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Asset paths resolve against an empty folder.
    static const bool contentSet = (engine::Application::SetContentPath(fuzz::ScratchFolder()), true);
    (void)contentSet;
    // A view with an explicit length: the input has no terminating zero and may hold zero bytes in
    // the middle.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndWriteBack<EveryKind>(text);
    ReadAndWriteBack<ZemExtension::JsonDateTime>(text);
    ReadAndWriteBack<Publisher::AdsRemoteSetting>(text);
    // A sheet is only read, not written back. Each row's first cell then serves as a lookup key,
    // so the lookups run with keys that occur in the sheet.
    if (std::optional<ZemExtension::SheetData> sheet = ZemExtension::SheetData::Parse(text)) {
        for (const auto& row : sheet->values) {
            // row[0] needs at least one cell.
            if (row.empty()) continue;
            sheet->GetValue(row[0]);
            sheet->GetValues(row[0]);
        }
    }
    return 0;
}
