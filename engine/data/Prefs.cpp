#include "engine/data/Prefs.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsDatabase.h"

namespace engine {

namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Store {
    bool opened = false;
    std::unique_ptr<PrefsDatabase> database;  // null: memory only
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> mirror;
};

Store& RawStore() {
    static Store store;
    return store;
}

Store& OpenStore() {
    Store& store = RawStore();
    if (!store.opened) Prefs::OpenFile(Prefs::DefaultFile());
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    Store& store = OpenStore();
    auto found = store.mirror.find(key);
    return found == store.mirror.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, PrefValue value) {
    Store& store = OpenStore();
    if (store.database) store.database->Write(key, value);
    auto found = store.mirror.find(key);
    if (found == store.mirror.end())
        store.mirror.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    Store& store = OpenStore();
    return store.mirror.find(key) != store.mirror.end();
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = OpenStore();
    auto found = store.mirror.find(key);
    if (found == store.mirror.end()) return;
    if (store.database) store.database->Delete(key);
    store.mirror.erase(found);
}

void Prefs::DeleteAll() {
    Store& store = OpenStore();
    if (store.database) store.database->DeleteAll();
    store.mirror.clear();
}

void Prefs::Save() {
    Store& store = OpenStore();
    if (store.database) store.database->Checkpoint();
}

bool Prefs::OpenFile(const std::filesystem::path& file) {
    Store& store = RawStore();
    store.database.reset();
    store.mirror.clear();
    store.opened = true;
    store.database = PrefsDatabase::Open(file);
    if (!store.database) {
        Log::Error("Prefs: keeping values in memory only; they will not be saved");
        return false;
    }
    store.database->ReadAll(
        [&](std::string key, PrefValue value) { store.mirror.emplace(std::move(key), std::move(value)); });
    return true;
}

void Prefs::UseInMemoryStore() {
    Store& store = RawStore();
    store.database.reset();
    store.mirror.clear();
    store.opened = true;
}

std::filesystem::path Prefs::DefaultFile() {
    return Application::PersistentDataPath() / "prefs.sqlite";
}

}  // namespace engine
