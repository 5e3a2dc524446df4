#pragma once

// The animation an action plays ("ActionType").
enum class ActionType { Attack = 0, Click = 1, Open = 2, Item = 3 };
