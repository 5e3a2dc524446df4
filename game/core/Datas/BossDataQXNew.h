#pragma once
// The saved identity of a boss: whether it has been defeated.
#include <string>

#include "modules/zem/Datas/BaseData.h"

class BossDataQXNew : public ZemExtension::BaseData {
public:
    std::string DefeatedKey() const { return "boss_defeated_" + ID; }

    bool IsDefeated() const;
    void SetIsDefeated(bool value);
};
