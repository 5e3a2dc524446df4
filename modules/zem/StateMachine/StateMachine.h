#pragma once
// A state machine driven by its owner: one cached object per state class, exit and enter on
// each change, and state logic thinned to every (interval + 1)-th frame update.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "modules/zem/Extensions/TypeName.h"
#include "modules/zem/StateMachine/BaseState.h"

namespace ZemExtension {

template <class T>
class StateMachine {
public:
    // Starts in a do-nothing state, already entered. handleLogicInterval: frames skipped
    // between logic calls (0 or less: every frame).
    StateMachine(T* owner, int handleLogicInterval)
        : placeholderCurrent(std::make_unique<BaseState<T>>()),
          placeholderPrev(std::make_unique<BaseState<T>>()),
          currentState(placeholderCurrent.get()),
          prevState(placeholderPrev.get()),
          owner(owner),
          handleLogicInterval(handleLogicInterval) {
        placeholderCurrent->machine = this;
        placeholderPrev->machine = this;
        currentState->Enter();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Changing to the current state exits and re-enters it.
    template <class S>
    void ChangeState() {
        CurrentStateName = FullTypeName(typeid(S));
        currentState->Exit();
        BaseState<T>* next = &GetState<S>();
        prevState = currentState;
        currentState = next;
        currentState->Enter();
    }

    template <class S>
    S& GetState() {
        auto& slot = states[std::type_index(typeid(S))];
        if (!slot) {
            slot = std::make_unique<S>();
            slot->machine = this;
            slot->OnCreated();
        }
        return static_cast<S&>(*slot);
    }

    // The previous state stays as it was.
    void BackToPrevState() {
        currentState->Exit();
        prevState->Enter();
        currentState = prevState;
    }

    void FrameUpdate() {
        currentState->FrameUpdate();
        if (frameCount < handleLogicInterval) {
            ++frameCount;
        } else {
            currentState->HandleLogic();
            frameCount = 0;
        }
    }

    BaseState<T>* CurrentState() const { return currentState; }
    void SetCurrentState(BaseState<T>* state) { currentState = state; }
    BaseState<T>* PrevState() const { return prevState; }
    void SetPrevState(BaseState<T>* state) { prevState = state; }
    T* Owner() const { return owner; }
    void SetOwner(T* value) { owner = value; }

    // Full class name of the state last asked for; empty before the first change.
    std::string CurrentStateName;

private:
    std::unordered_map<std::type_index, std::unique_ptr<BaseState<T>>> states;
    std::unique_ptr<BaseState<T>> placeholderCurrent;
    std::unique_ptr<BaseState<T>> placeholderPrev;
    BaseState<T>* currentState;
    BaseState<T>* prevState;
    T* owner;
    int handleLogicInterval;
    int frameCount = 0;
};

template <class T>
T* BaseState<T>::Owner() const {
    return machine ? machine->Owner() : nullptr;
}

}  // namespace ZemExtension
