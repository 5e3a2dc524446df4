#include "engine/tween/TweenMemory.h"

namespace engine {

std::pmr::memory_resource& TweenMemory() {
    // Never destroyed: a state may be released after static destruction has begun.
    static auto* pool = new std::pmr::unsynchronized_pool_resource();
    return *pool;
}

}  // namespace engine
