#pragma once
// A resource load that finishes on a later frame; await it with `co_await *request`.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    // Null until done, and when the load failed.
    const std::shared_ptr<Asset>& Loaded() const { return asset_; }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    // Producer only.
    void Finish(std::shared_ptr<Asset> asset) {
        asset_ = std::move(asset);
        SetProgress(1);
        Complete(asset_ != nullptr);
    }

private:
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
