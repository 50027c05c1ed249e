#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/signal.h"

namespace ui {

// Something a control tells its owners: a click, a selection, a tick. Any
// number of listeners hear it, in the order they started listening. A
// listener listens as long as the control lives, as the window's
// behaviour does; clear() stops them all.
template <class... Args>
class Event {
public:
    void listen(std::function<void(Args...)> handler) { listening_.push_back(signal_.subscribe(std::move(handler))); }
    void clear() { listening_.clear(); }
    std::size_t listeners() const { return signal_.subscribers(); }

    // Tells every listener.
    void operator()(Args... args) const { signal_.notify(args...); }

private:
    platform::Signal<Args...> signal_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace ui
