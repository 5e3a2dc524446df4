#pragma once
#include <deque>

namespace ZemExtension::QueueExtension {

// Moves every element of addQueue to the back of queue, in order.
template <class T>
void AddRange(std::deque<T>& queue, std::deque<T>& addQueue) {
    while (!addQueue.empty()) {
        queue.push_back(std::move(addQueue.front()));
        addQueue.pop_front();
    }
}

}  // namespace ZemExtension::QueueExtension
