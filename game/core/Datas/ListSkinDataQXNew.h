/*
 * Declares a data list of skins, with all behaviour inherited from the list base.
 */
#pragma once
#include "game/core/Datas/SkinDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListSkinDataQXNew : public ZemExtension::ListBaseData<SkinDataQXNew> {};
