#pragma once
// Saved preferences: int, float and text values under text keys.
// Every write is committed to the store file before the call returns; reads come from
// an in-memory mirror of the file. A write the file refuses (a full disk) changes nothing,
// logs an error naming the key and returns false. The store opens lazily at DefaultFile()
// unless OpenFile or UseInMemoryStore was called first. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // A value read as another type than it was written gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // True when saved. While no store file could be opened, values change in memory only and
    // every write returns false.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Writes are already durable; this folds the journal into the main file.
    static void Save();
    // Opens (or creates) the game's store. A damaged file is moved aside and a fresh store
    // starts (true). False, with an error logged, if no store file can be opened there or
    // another process of the game holds it; values then live in memory only.
    static bool OpenFile(const std::filesystem::path& file);
    static void UseInMemoryStore();
    // Application::PersistentDataPath() / "prefs.sqlite".
    static std::filesystem::path DefaultFile();
};

}  // namespace engine
