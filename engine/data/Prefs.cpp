/*
 * Keeps preferences in one process-wide store: a mirror in memory that answers reads, and a
 * database that takes each change first. Accessors go through OpenStore, which opens the default
 * file on first use, while OpenFile and UseInMemoryStore replace the current store outright. If no
 * database could be opened, changes still reach the mirror but report false, except in the store
 * meant to be in memory.
 */
#include "engine/data/Prefs.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/PrefsDatabase.h"
#include "engine/data/PrefsMirror.h"

namespace engine {

namespace {

struct Store {
    bool opened = false;
    bool inMemory = false;                    // the store tests ask for
    std::unique_ptr<PrefsDatabase> database;  // null: memory only
    PrefsMirror mirror;
};

Store& RawStore() {
    static Store store;
    return store;
}

Store& OpenStore() {
    Store& store = RawStore();
    // OpenFile uses RawStore and sets opened itself; going through OpenStore there would recurse.
    if (!store.opened) Prefs::OpenFile(Prefs::DefaultFile());
    return store;
}

template <class T>
const T* Find(std::string_view key) {
    Store& store = OpenStore();
    const PrefValue* found = store.mirror.Find(key);
    // get_if gives null for another type, so a key written as int and read as float looks absent
    // to GetFloat, although HasKey finds it.
    return found ? std::get_if<T>(found) : nullptr;
}

bool Set(std::string_view key, PrefValue value) {
    Store& store = OpenStore();
    // The file comes first: if it refuses the write, the mirror still holds the old value and the
    // two stay in step.
    if (store.database && !store.database->Write(key, value)) return false;
    store.mirror.Set(key, std::move(value));
    return store.database || store.inMemory;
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

bool Prefs::SetInt(std::string_view key, int value) {
    return Set(key, value);
}

bool Prefs::SetFloat(std::string_view key, float value) {
    return Set(key, value);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    Store& store = OpenStore();
    return store.mirror.Find(key) != nullptr;
}

bool Prefs::DeleteKey(std::string_view key) {
    Store& store = OpenStore();
    // An absent key skips the database and still counts as deleted.
    if (store.mirror.Find(key)) {
        if (store.database && !store.database->Delete(key)) return false;
        store.mirror.Erase(key);
    }
    return store.database || store.inMemory;
}

bool Prefs::DeleteAll() {
    Store& store = OpenStore();
    if (store.database && !store.database->DeleteAll()) return false;
    store.mirror.Clear();
    return store.database || store.inMemory;
}

void Prefs::Save() {
    Store& store = OpenStore();
    if (store.database) store.database->Checkpoint();
}

bool Prefs::OpenFile(const std::filesystem::path& file) {
    Store& store = RawStore();
    // The old database must be closed before Open runs. It holds an exclusive lock, so reopening
    // the same file would otherwise be refused.
    store.database.reset();
    store.mirror.Clear();
    // Set before the attempt, so a failed open is not repeated on each later access.
    store.opened = true;
    store.inMemory = false;
    store.database = PrefsDatabase::Open(file);
    if (!store.database) {
        Log::Error("Prefs: keeping values in memory only; they will not be saved");
        return false;
    }
    // Fills the mirror directly, as the Set function above would write each value back to the
    // file.
    store.database->ReadAll(
        [&](std::string key, PrefValue value) { store.mirror.Set(key, std::move(value)); });
    return true;
}

void Prefs::UseInMemoryStore() {
    Store& store = RawStore();
    store.database.reset();
    store.mirror.Clear();
    store.opened = true;
    store.inMemory = true;
}

std::filesystem::path Prefs::DefaultFile() {
    return Application::PersistentDataPath() / "prefs.sqlite";
}

}  // namespace engine
