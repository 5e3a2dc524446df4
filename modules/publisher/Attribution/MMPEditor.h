#pragma once
// Marks the attribution objects of the boot scene; it has no fields and does nothing.
#include "engine/core/Behaviour.h"

namespace Publisher {

class MMPEditor : public engine::Behaviour {};

}  // namespace Publisher
