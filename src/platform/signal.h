#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Keeps one handler subscribed to a Signal; the handler is unsubscribed
// when the subscription is cancelled, reassigned or destroyed. A
// subscription may outlive its signal.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (auto cancel = std::exchange(cancel_, nullptr))
            cancel();
    }
    bool active() const { return cancel_ != nullptr; }

private:
    std::function<void()> cancel_;
};

// Something that happens, told to any number of subscribers in the order
// they subscribed. A handler subscribed while the signal is notifying
// hears the next notice, not this one; a handler unsubscribed meanwhile
// is not called any more, this notice included.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription subscribe(std::function<void(Args...)> handler)
    {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> registry = slots_;
        return Subscription([registry, slot] {
            slot->live = false;
            if (auto list = registry.lock())
                list->erase(std::remove(list->begin(), list->end(), slot), list->end());
        });
    }

    void notify(Args... args) const
    {
        const Slots subscribed = *slots_;
        for (const std::shared_ptr<Slot>& slot : subscribed)
            if (slot->live)
                slot->handler(args...);
    }

    std::size_t subscribers() const { return slots_->size(); }

private:
    struct Slot {
        std::function<void(Args...)> handler;
        bool live;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace platform
