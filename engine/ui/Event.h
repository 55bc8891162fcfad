#pragma once
// A handler list for widget events: assign one handler with `=`, or add and
// remove several. Handlers may add or remove handlers while being invoked.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    Event() = default;
    // Copies of an event start empty: handlers belong to the object that set them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // Replaces every handler by this one (nullptr clears).
    Event& operator=(Fn fn) {
        slots_.clear();
        if (fn) slots_.push_back({++next_, std::move(fn)});
        return *this;
    }
    int AddListener(Fn fn) {
        slots_.push_back({++next_, std::move(fn)});
        return next_;
    }
    void RemoveListener(int id) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].first == id) { slots_.erase(slots_.begin() + i); return; }
    }
    void RemoveAllListeners() { slots_.clear(); }
    size_t ListenerCount() const { return slots_.size(); }
    explicit operator bool() const { return !slots_.empty(); }
    void Invoke(Args... args) const {
        auto copy = slots_;  // handlers may change the list
        for (auto& s : copy) s.second(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
private:
    std::vector<std::pair<int, Fn>> slots_;
    int next_ = 0;
};

}  // namespace eng
