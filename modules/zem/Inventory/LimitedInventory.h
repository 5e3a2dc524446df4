#pragma once
// A capped inventory that refills one unit every TimeRefill seconds while below its cap.
// The start of the running period is saved under "TIME_START_COUNT_DOWN_KEY" + ID.
#include "modules/zem/Common/DateTime.h"
#include "modules/zem/Inventory/InventoryData.h"

namespace ZemExtension {

class LimitedInventory : public InventoryData {
public:
    int MaxQuantity = 0;
    int TimeRefill = 0;  // seconds per unit

    bool IsFull() const { return Quantity() >= MaxQuantity; }
    // The saved start, local time; now when nothing (or nothing readable) is saved.
    DateTime TimeStartCountDownHeart() const;
    void SetTimeStartCountDownHeart(const DateTime& start);

    // Pays the whole periods passed since the start and answers the seconds to the next unit.
    int Refill();
    int Refill(const DateTime& now);

    void Fields(engine::FieldVisitor& v) override {
        InventoryData::Fields(v);
        v.Field("MaxQuantity", MaxQuantity);
        v.Field("TimeRefill", TimeRefill);
    }

protected:
    // Consuming from full starts the clock.
    void OnComsume(int previousQuantity) override;

private:
    std::string StartKey() const { return "TIME_START_COUNT_DOWN_KEY" + ID; }
};

}  // namespace ZemExtension
