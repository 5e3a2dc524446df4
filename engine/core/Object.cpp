#include "engine/core/Object.h"

#include <vector>

namespace engine {

// Constant-initialized, so that they exist before any object and the look-up every handle
// makes needs no first-use guard.
constinit std::vector<Object::Slot> Object::slots_;

namespace {
constinit std::vector<uint32_t> freeSlots;
constinit int nextInstanceId = 1;
}  // namespace

ObjectHandle Object::Acquire(Object* object) {
    if (slots_.empty()) slots_.emplace_back();
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

Object::Object() : handle_(Acquire(this)), instanceId_(nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Slot& slot = slots_[handle_.index];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots.push_back(handle_.index);
}

}  // namespace engine
