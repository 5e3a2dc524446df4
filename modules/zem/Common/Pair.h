#pragma once

namespace ZemExtension {

// Two values of one kind; the random gates read it as (minimum, maximum).
template <class T>
struct Pair {
    T First{};
    T Second{};
};

}  // namespace ZemExtension
