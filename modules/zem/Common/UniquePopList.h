#pragma once
// A shuffle bag: hands out every element of the source once, in random order, per pass.
#include <vector>

#include "modules/zem/Common/ListExtension.h"

namespace ZemExtension {

template <class T>
class UniquePopList {
public:
    // The source is the caller's list, read when a pass starts.
    explicit UniquePopList(const std::vector<T>& source) : source(&source) {}

    // Ends the running pass.
    void SetSource(const std::vector<T>& newSource) {
        source = &newSource;
        clone.clear();
    }

    // Default when the source is empty.
    T Pop() {
        if (clone.empty()) clone = *source;
        return ListExtension::PopRandomElement(clone);
    }

private:
    const std::vector<T>* source;
    std::vector<T> clone;
};

}  // namespace ZemExtension
