/*
 * Names the two end states that a graphic animation plays towards.
 */
#pragma once

namespace ZemExtension {

enum class GraphicState { Visible = 0, Hidden = 1 };

}  // namespace ZemExtension
