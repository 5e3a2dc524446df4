#pragma once
// The files a world description makes: its scene (named by the world asset's Name), its world
// asset with the room assets in room order, and the world list holding every world given, in
// order. The first world and its first room are unlocked by default. Same descriptions, same bytes.
#include <map>
#include <string>
#include <vector>

#include "app/worldgen/WorldDescription.h"

// Each file's path under the content folder, with its text.
using GeneratedFiles = std::map<std::string, std::string>;

// Throws std::invalid_argument when two worlds share a name, or two of the worlds and rooms an
// ID (saved progress is keyed by IDs).
GeneratedFiles GenerateWorlds(const std::vector<WorldDescription>& worlds);
