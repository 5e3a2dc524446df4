/*
 * Fixes a group's path at construction and works out its gain on demand up the parent chain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

// path_ must be set before parent_, which moves parent away.
AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
    : name_(std::move(name)),
      path_(parent ? parent->Path() + "/" + name_ : name_),
      parent_(std::move(parent)) {}

// -6 dB under a -20 dB parent gives about 0.5 * 0.1 = 0.05.
float AudioMixerGroup::Gain() const {
    float own = std::pow(10.0f, volumeDb_ / 20.0f);
    return parent_ ? own * parent_->Gain() : own;
}

}  // namespace engine
