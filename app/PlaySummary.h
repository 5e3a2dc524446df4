#pragma once
// What a headless run of the game reached, in one line for the log and the console.
#include <string>

// "Rooms reached: city_1, city_2; checkpoints: 1; player at (x, y, z); time scale: 1;
// errors: 0". Parts of the game that are not up (no data manager, no player) are reported as
// missing.
std::string PlaySummary(int errors);
