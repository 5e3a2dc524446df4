#pragma once

// Where an item sits on the character.
enum class ItemSlot { Hand = 0, Shoudler = 1 };
