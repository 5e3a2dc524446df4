// The saved forms of the framework's preference helpers: any text under a key, read back as
// a date, a colour and a record, and what they read written again.
#include <cstdint>
#include <string>

#include "engine/data/Prefs.h"
#include "modules/zem/Prefs/PlayerPrefsExtension.h"

namespace {

namespace Saved = ZemExtension::PlayerPrefsExtension;

struct Progress {
    int stage = 0;
    std::string name;
    std::vector<float> times;
    void Fields(engine::FieldVisitor& v) {
        v.Field("stage", stage);
        v.Field("name", name);
        v.Field("times", times);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool inMemory = (engine::Prefs::UseInMemoryStore(), true);
    (void)inMemory;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Prefs::SetString("saved", text);

    const ZemExtension::DateTime date = Saved::GetDateTime("saved", ZemExtension::DateTime());
    date.ToIsoString();
    date.ToLocalTime().ToIsoString();
    Saved::SetDateTime("date", date);
    Saved::GetDateTime("date", ZemExtension::DateTime());

    const engine::Color color = Saved::GetColor("saved", engine::Color{});
    Saved::SetColor("color", color);
    Saved::GetColor("color", engine::Color{});

    const Progress progress = Saved::GetValue("saved", Progress{});
    Saved::SetValue("progress", progress);
    Saved::GetValue("progress", Progress{});
    return 0;
}
