#pragma once
#include <vector>

namespace ZemExtension::PoolExtension {

// Recycles every object in list order, then empties the list.
template <class T>
void Recyle(std::vector<T*>& objects) {
    for (T* obj : objects) {
        if (obj) obj->Recycle();
    }
    objects.clear();
}

}  // namespace ZemExtension::PoolExtension
