#pragma once
// A row bound to one data item and its place in the shown list.
#include "engine/core/Behaviour.h"

namespace ZemExtension {

template <class T>
class ItemView : public engine::Behaviour {
public:
    virtual void SetData(T data, int index) {
        holdingData = std::move(data);
        index_ = index;
        ResetView();
    }
    // Redraws the row from HoldingData().
    virtual void ResetView() {}

    const T& HoldingData() const { return holdingData; }
    int Index() const { return index_; }

private:
    T holdingData{};
    int index_ = 0;
};

}  // namespace ZemExtension
