/*
 * Picks the format in which Timer writes its remaining seconds.
 */
#pragma once

namespace ZemExtension {

enum class TimerType { hour = 0, minute = 1, second = 2 };

}  // namespace ZemExtension
