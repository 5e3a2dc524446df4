/*
 * Declares a data list whose entries are boosters, with nothing added to the list base.
 */
#pragma once
#include "game/core/Datas/BoosterQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListBoosterQXNew : public ZemExtension::ListBaseData<BoosterQXNew> {};
