#pragma once
// The in-memory copy of the preference store, read far more often than written. An open
// table whose slots hold their value and point into one buffer of key text, so a read
// touches a slot and its key and nothing else.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/PrefsDatabase.h"

namespace engine {

class PrefsMirror {
public:
    // Null when the key is absent; valid until the next change.
    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    // False when the key was absent.
    bool Erase(std::string_view key);
    void Clear();
    size_t Size() const { return count_; }

private:
    struct alignas(64) Slot {  // one cache line
        uint64_t hash = 0;
        uint32_t keyOffset = 0;  // into keys_
        uint32_t keySize = 0;
        bool used = false;
        PrefValue value;
    };
    static uint64_t Hash(std::string_view key);
    std::string_view KeyOf(const Slot& slot) const { return {keys_.data() + slot.keyOffset, slot.keySize}; }
    // The slot holding key, or the empty one where it would go.
    size_t Probe(std::string_view key, uint64_t hash) const;
    void Rehash(size_t slotCount);

    std::vector<Slot> slots_;  // a power of two, at most half used
    std::string keys_;         // every key's text, erased ones until the next rehash
    size_t count_ = 0;
    size_t erasedKeyBytes_ = 0;
};

}  // namespace engine
