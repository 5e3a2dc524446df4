#pragma once
// A list of rooms for the scenes and authoring tools; the game reaches rooms through worlds.
#include "game/core/Datas/RoomDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListRoomDataQXNew : public ZemExtension::ListBaseData<RoomDataQXNew> {};
