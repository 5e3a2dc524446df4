/*
 * Keeps an item's count in the preferences and announces changes through two events. Collect and
 * Consume check the quantity, store the new count and only then raise, so a listener that asks for
 * Quantity sees the new value. SetQuantity stores without raising.
 */
#include "game/core/Datas/ItemDataQXNew.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"

// One event for all items, created on the first call; listeners tell items apart by the first
// argument.
engine::Event<ItemDataQXNew&, int, engine::Vector3>& ItemDataQXNew::OnCollect() {
    static engine::Event<ItemDataQXNew&, int, engine::Vector3> event;
    return event;
}

engine::Event<ItemDataQXNew&, int>& ItemDataQXNew::OnConsume() {
    static engine::Event<ItemDataQXNew&, int> event;
    return event;
}

int ItemDataQXNew::Quantity() const {
    return engine::Prefs::GetInt(quantityKey(), 0);
}

void ItemDataQXNew::SetQuantity(int value) {
    if (RefuseNegative("count", value)) return;
    engine::Prefs::SetInt(quantityKey(), value);
}

void ItemDataQXNew::Collect(engine::Vector3 position, int quantity) {
    if (RefuseNegative("collect", quantity)) return;
    // Saturates rather than wrapping to a negative count.
    const int64_t total = static_cast<int64_t>(Quantity()) + quantity;
    // The sum is made in 64 bits: 2147483647 + 5 is stored as 2147483647.
    engine::Prefs::SetInt(quantityKey(),
                          static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    // Reports the quantity asked for, even when the stored count was capped.
    OnCollect().Raise(*this, quantity, position);
}

bool ItemDataQXNew::Consume(int quantity) {
    if (RefuseNegative("consume", quantity)) return false;
    // An unlimited item raises no OnConsume.
    if (InfinityQuantity) return true;
    const int count = Quantity();
    // All or nothing: with 3 left, consuming 5 changes nothing, while consuming 3 leaves 0.
    if (count < quantity) return false;
    engine::Prefs::SetInt(quantityKey(), count - quantity);
    OnConsume().Raise(*this, count - quantity);
    return true;
}

bool ItemDataQXNew::RefuseNegative(const char* operation, int quantity) const {
    // Zero passes, so collecting 0 still raises OnCollect.
    if (quantity >= 0) return false;
    engine::Log::Warning(
        engine::Format("Item '{0}': {1} of a negative quantity ({2}) is refused", ID, operation, quantity));
    return true;
}
