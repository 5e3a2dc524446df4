#pragma once
// The saved identity of an interactable: whether it has been used.
#include <string>

#include "modules/zem/Datas/BaseData.h"

class InteractDataQXNew : public ZemExtension::BaseData {
public:
    std::string InteractedKey() const { return "is_interacted_" + ID; }

    bool IsInteracted() const;
    void SetIsInteracted(bool value);
    void ResetData();  // back to not used
};
