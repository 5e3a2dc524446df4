/*
 * Declares a data list of interaction entries, with all behaviour inherited from the list base.
 */
#pragma once
#include "game/core/Datas/InteractDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListInteractDataQXNew : public ZemExtension::ListBaseData<InteractDataQXNew> {};
