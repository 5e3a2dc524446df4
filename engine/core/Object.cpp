#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
// Slots of live objects; a freed slot's generation moves on so old handles miss.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;  // slot 0 stays empty, the null handle (made by the first Acquire)
    std::vector<uint32_t> free;
    int nextInstanceId = 1;
};

// Constant-initialized, so that it exists before any object and the look-up every handle makes
// needs no first-use guard.
constinit Registry registry;

Registry& Objects() {
    return registry;
}

ObjectHandle Acquire(Object* object) {
    Registry& r = Objects();
    if (r.slots.empty()) r.slots.emplace_back();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    return {index, r.slots[index].generation};
}
}  // namespace

Object::Object() : handle_(Acquire(this)), instanceId_(Objects().nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Slot& slot = Objects().slots[handle_.index];
    slot.object = nullptr;
    ++slot.generation;
    Objects().free.push_back(handle_.index);
}

Object* Object::Resolve(ObjectHandle handle) {
    const Registry& r = Objects();
    if (handle.index == 0 || handle.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
