#pragma once
// The ears of the scene, usually on the main camera: 3D sources are heard from here. With
// several, the first one enabled is used.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
