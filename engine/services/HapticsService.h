#pragma once
// Short vibrations of the device.

namespace engine {

enum class HapticImpact { Soft, Medium };

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Impact(HapticImpact impact) = 0;
};

}  // namespace engine
