#pragma once
// Registers the game's screens and their widgets under their class names, so that screen
// templates can name them.

void RegisterGameScreenTypes();
