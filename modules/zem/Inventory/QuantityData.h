#pragma once

namespace ZemExtension {

// An amount of something.
template <class T>
struct QuantityData {
    T Data{};
    int Quantity = 0;
};

}  // namespace ZemExtension
