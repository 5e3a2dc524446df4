#pragma once
// A kind of enemy; its ID names the enemy in analytics.
#include "modules/zem/Datas/BaseData.h"

class EnemyDataQXNew : public ZemExtension::BaseData {};
