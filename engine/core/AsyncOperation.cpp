/*
 * Keeps an operation's progress and outcome, and tells its subscribers once when it ends.
 */
#include "engine/core/AsyncOperation.h"

#include <algorithm>

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        Guarded("async completion", [&] { callback(*this); });
        return;
    }
    completed_.Subscribe(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete(bool succeeded) {
    if (done_) return;
    // Set before raising, so a callback added by another callback runs at once.
    done_ = true;
    succeeded_ = succeeded;
    if (succeeded) progress_ = 1.0f;
    completed_.Raise(*this);
    completed_.Clear();
}

}  // namespace engine
