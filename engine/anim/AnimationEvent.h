#pragma once
// A named call authored at a time of a clip, with optional arguments.
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // what the receivers are asked to do ("PatchEvent")
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

}  // namespace engine
