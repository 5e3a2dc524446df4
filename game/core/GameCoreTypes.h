#pragma once
// Registers the game core's components and data assets under their class names, so that
// scenes, templates and data files can name them.

void RegisterGameCoreTypes();
