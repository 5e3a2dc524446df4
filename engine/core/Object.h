#pragma once
// The root of everything that lives in a scene: an instance id and a handle slot.
// Handles (Ref<T>) read null once the object is gone; the object never dangles through them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0;  // 0 is the null handle
    uint32_t generation = 0;
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

class Object {
public:
    Object();
    // A copy is a new object: a new instance id and handle.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    ObjectHandle Handle() const { return handle_; }
    // True between Destroy() and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }
    // True while its destroy hooks run.
    bool IsBeingDestroyed() const { return dying_; }
    // The name used in log lines.
    virtual std::string DebugName() const = 0;

    // The live object behind a handle, or null once it is gone. Inline: every Ref read and
    // every tween's target check comes through here each frame.
    static Object* Resolve(ObjectHandle handle) {
        // Slot 0 holds no object, so the null handle needs no test of its own.
        if (handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    // A live object's slot; a freed slot's generation moves on so old handles miss.
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot> slots_;  // [0] stays empty: the null handle (made by the first object)
    static ObjectHandle Acquire(Object* object);

    friend class World;
    ObjectHandle handle_;
    int instanceId_;
    bool destroyPending_ = false;
    bool dying_ = false;  // destroy hooks running
};

}  // namespace engine
