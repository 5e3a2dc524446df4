/*
 * Landing kinds, sent as integers to the animator's "LandingType" parameter.
 */
#pragma once

enum class LandingType { Normal = 0, Hard = 1 };
