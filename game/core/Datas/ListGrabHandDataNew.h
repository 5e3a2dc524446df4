/*
 * Declares a data list of grab hand entries, with all behaviour inherited from the list base.
 */
#pragma once
#include "game/core/Datas/GrabHandDataQXNew.h"
#include "modules/zem/Datas/ListBaseData.h"

class ListGrabHandDataNew : public ZemExtension::ListBaseData<GrabHandDataQXNew> {};
