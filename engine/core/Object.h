#pragma once
// The root of everything that lives in a scene: an instance id and a handle slot.
// Handles (Ref<T>) read null once the object is gone; the object never dangles through them.
#include <cstdint>
#include <string>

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

    // The live object behind a handle, or null once it is gone.
    static Object* Resolve(ObjectHandle handle);

private:
    friend class World;
    ObjectHandle handle_;
    int instanceId_;
    bool destroyPending_ = false;
    bool dying_ = false;  // destroy hooks running
};

}  // namespace engine
