#pragma once
// Base of every state of a StateMachine<T>; all operations do nothing here.

namespace ZemExtension {

template <class T>
class StateMachine;

template <class T>
class BaseState {
public:
    virtual ~BaseState() = default;

    StateMachine<T>* stateMachine() const { return machine; }
    T* Owner() const;

    virtual void OnCreated() {}  // once, when first used
    virtual void Enter() {}
    virtual void HandleLogic() {}  // at the machine's thinned rate
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}  // called by the owner in its physics step
    virtual void Exit() {}

private:
    friend class StateMachine<T>;
    StateMachine<T>* machine = nullptr;
};

}  // namespace ZemExtension
