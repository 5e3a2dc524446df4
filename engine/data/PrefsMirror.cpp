/*
 * Find, Set and Erase locate a key through Probe, which walks forward from the key's home slot
 * until it meets the key or an empty slot. Set keeps at least half the slots empty so that this
 * walk ends, and Erase closes the gap it makes in a run. Rehash rebuilds slots and key text
 * together.
 */
#include "engine/data/PrefsMirror.h"

#include <functional>
#include <utility>

namespace engine {

uint64_t PrefsMirror::Hash(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

size_t PrefsMirror::Probe(std::string_view key, uint64_t hash) const {
    // Needs a table with slots: callers check count_ or grow first, as zero slots would wrap the
    // mask to all ones.
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i].used && !(slots_[i].hash == hash && KeyOf(slots_[i]) == key))
        i = (i + 1) & mask;
    return i;
}

const PrefValue* PrefsMirror::Find(std::string_view key) const {
    if (count_ == 0) return nullptr;
    const Slot& slot = slots_[Probe(key, Hash(key))];
    return slot.used ? &slot.value : nullptr;
}

void PrefsMirror::Set(std::string_view key, PrefValue value) {
    // With 16 slots the ninth key gives 18 > 16 and doubles the table. Growing comes before the
    // probe because it moves the slots.
    if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const uint64_t hash = Hash(key);
    Slot& slot = slots_[Probe(key, hash)];
    if (!slot.used) {
        slot = {hash, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key.size()), true, {}};
        keys_.append(key);
        ++count_;
    }
    slot.value = std::move(value);
}

bool PrefsMirror::Erase(std::string_view key) {
    if (count_ == 0) return false;
    const size_t mask = slots_.size() - 1;
    size_t hole = Probe(key, Hash(key));
    if (!slots_[hole].used) return false;
    erasedKeyBytes_ += slots_[hole].keySize;
    --count_;
    // Later slots of the run move back into the hole unless that would put them before
    // their home slot, so every probe still finds its key without gravestones.
    for (size_t i = (hole + 1) & mask; slots_[i].used; i = (i + 1) & mask) {
        const size_t home = slots_[i].hash & mask;
        // With the hole at 3, an entry at 4 whose home is 3 moves (1 >= 1); one whose home is 4
        // stays (0 < 1).
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            slots_[hole] = std::move(slots_[i]);
            hole = i;
        }
    }
    // Moving out of a slot leaves its used flag set, so the last hole is reset here.
    slots_[hole] = {};
    if (erasedKeyBytes_ * 2 > keys_.size()) Rehash(slots_.size());
    return true;
}

void PrefsMirror::Clear() {
    slots_.clear();
    keys_.clear();
    count_ = 0;
    erasedKeyBytes_ = 0;
}

void PrefsMirror::Rehash(size_t slotCount) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    std::string oldKeys = std::exchange(keys_, {});
    keys_.reserve(oldKeys.size() - erasedKeyBytes_);
    erasedKeyBytes_ = 0;
    for (Slot& slot : old) {
        if (!slot.used) continue;
        std::string_view key(oldKeys.data() + slot.keyOffset, slot.keySize);
        Slot& moved = slots_[Probe(key, slot.hash)];
        moved = {slot.hash, static_cast<uint32_t>(keys_.size()), slot.keySize, true, std::move(slot.value)};
        keys_.append(key);
    }
}

}  // namespace engine
