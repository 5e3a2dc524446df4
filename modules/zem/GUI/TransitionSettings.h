/*
 * Holds three optional callbacks that are set by chained calls and used up when fired; an empty
 * one is skipped.
 */
#pragma once
// The callbacks of one curtain run; each fires at most once per setting.
#include <functional>

namespace ZemExtension {

class TransitionSettings {
public:
    using Callback = std::function<void()>;

    TransitionSettings& OnOpenComplete(Callback callback) {
        onOpenComplete = std::move(callback);
        return *this;
    }
    TransitionSettings& OnClose(Callback callback) {
        onClose = std::move(callback);
        return *this;
    }
    TransitionSettings& OnFinish(Callback callback) {
        onFinished = std::move(callback);
        return *this;
    }
    void CallbackOpenComplete() { Fire(onOpenComplete); }
    void CallbackClose() { Fire(onClose); }
    void CallbackFinish() { Fire(onFinished); }

private:
    static void Fire(Callback& callback) {
        // The slot is emptied before the call, so a callback may set a new one for the same stage
        // without having it erased when it returns.
        Callback once = std::move(callback);
        callback = nullptr;
        if (once) once();
    }

    Callback onOpenComplete;
    Callback onClose;
    Callback onFinished;
};

}  // namespace ZemExtension
