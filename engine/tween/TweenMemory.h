#pragma once
// Tween states come from a pool of their own, so that tweens made one after another lie side
// by side and an update walks memory in order instead of hopping about the heap.
#include <memory>
#include <memory_resource>
#include <utility>

namespace engine {

// Lives as long as the process: handles and waits may hold a state past its engine.
std::pmr::memory_resource& TweenMemory();

template <class Core, class... Args>
std::shared_ptr<Core> MakeTween(Args&&... args) {
    return std::allocate_shared<Core>(std::pmr::polymorphic_allocator<Core>(&TweenMemory()),
                                      std::forward<Args>(args)...);
}

}  // namespace engine
