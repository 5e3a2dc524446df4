#pragma once

// What the player feels and hears when an item is taken: a soft buzz and the game's collect
// sound (when the gameplay manager has one).
void PlayCollectFeedback();
