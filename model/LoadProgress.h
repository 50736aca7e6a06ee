#pragma once
// How far a model load has come, for a progress bar. The load reports its
// phases and its walk over the elements; the listener hears whole percents, and
// only when the figure moves on, so a large plant calls it about a hundred
// times at most.

#include <algorithm>
#include <cstdint>
#include <functional>

namespace tv {

class LoadProgress {
public:
    using Listener = std::function<void(int percent)>;

    LoadProgress() = default;
    explicit LoadProgress(Listener listener) : listener_(std::move(listener)) {}

    // `done` of `total` steps of a phase that spans [from, to] percent.
    void Report(int from, int to, std::int64_t done, std::int64_t total)
    {
        if (!listener_ || total <= 0)
            return;
        const std::int64_t span = to - from;
        Reach(from + static_cast<int>(span * std::clamp<std::int64_t>(done, 0, total) / total));
    }
    void Reach(int percent)
    {
        if (!listener_ || percent <= last_)
            return;
        last_ = percent;
        listener_(percent);
    }

private:
    Listener listener_;
    int last_ = -1;
};

} // namespace tv
