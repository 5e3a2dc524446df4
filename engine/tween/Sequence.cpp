/*
 * Builds a sequence's time line through a handle that does not keep it alive: a call locks the
 * core through Edit, works out a time and hands the child or callback to SequenceCore, which
 * stores it. Once the sequence has started or ended, calls change nothing and log a warning; on an
 * empty handle they do nothing. The order of calls matters, since Append and Join read the end and
 * the last place left by the calls before.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), sequence_(core) {}

std::shared_ptr<SequenceCore> Sequence::Edit() const {
    auto core = sequence_.lock();
    if (core && core->IsActive() && !core->HasStarted()) return core;
    if (core) Log::Warning("A sequence cannot change once it has started");
    return nullptr;
}

namespace {
void Place(SequenceCore& sequence, double at, const Tween& tween) {
    if (!sequence.Insert(at, tween.Core()))
        Log::Warning("A tween joins a sequence only while new, not speed-based and in no other sequence");
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto core = Edit()) Place(*core, core->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto core = Edit()) Place(*core, core->LastPlaced(), tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto core = Edit()) Place(*core, seconds, tween);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto core = Edit();
    auto child = tween.Core();
    if (core && child) {
        // The shift comes before Place, or the new child would be moved too. A child with delay
        // 0.5 and full duration 2 pushes the rest 2.5 seconds later.
        core->Shift(child->delay + child->FullDuration());
        Place(*core, 0, tween);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto core = Edit()) core->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto core = Edit()) core->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto core = Edit()) core->InsertCallback(core->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto core = Edit()) core->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine
