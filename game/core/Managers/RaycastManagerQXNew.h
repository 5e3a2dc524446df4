#pragma once
// Kept in the boot scene; it has no behaviour.
#include "engine/core/Behaviour.h"

class RaycastManagerQXNew : public engine::Behaviour {};
