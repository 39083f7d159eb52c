#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace engine {

// Items due at moments in time, kept by the short span each falls in, so that taking what is due
// costs what is due (and what shares its span), not a search of everything waiting.
template <class Item>
class Timeline {
  public:
    void add(double due, const Item& item) {
        auto [span, made] = spans_.try_emplace(spanOf(due));
        if (made && !spare_.empty()) {
            span->second = std::move(spare_.back());
            spare_.pop_back();
        }
        span->second.push_back({due, item});
        ++size_;
    }
    std::size_t size() const { return size_; }

    // Hands every item due by `now` to take, which keeps it (returns true) or lets it go.
    template <class Take>
    void takeDue(double now, Take&& take) {
        for (auto span = spans_.begin();
             span != spans_.end() && double(span->first) * kSpan <= now;) {
            auto& items = span->second;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].due > now || take(items[i].item)) items[kept++] = items[i];
            size_ -= items.size() - kept;
            items.resize(kept);
            span = items.empty() ? drop(span) : std::next(span);
        }
    }
    // Keeps only the items that keep says to.
    template <class Keep>
    void prune(Keep&& keep) {
        for (auto span = spans_.begin(); span != spans_.end();) {
            auto& items = span->second;
            std::erase_if(items, [&](const Timed& t) { return !keep(t.item); });
            span = items.empty() ? drop(span) : std::next(span);
        }
        size_ = 0;
        for (const auto& [at, items] : spans_) size_ += items.size();
    }
    // When the soonest item that keep says to keep is due, dropping the others before it.
    template <class Keep>
    std::optional<double> soonest(Keep&& keep) {
        while (!spans_.empty()) {
            auto& items = spans_.begin()->second;
            std::size_t before = items.size();
            std::erase_if(items, [&](const Timed& t) { return !keep(t.item); });
            size_ -= before - items.size();
            if (items.empty()) {
                drop(spans_.begin());
                continue;
            }
            double due = items.front().due;
            for (const Timed& t : items) due = std::min(due, t.due);
            return due;
        }
        return std::nullopt;
    }

  private:
    // Shorter than a frame, so a span is mostly taken whole the first time it is looked at.
    static constexpr double kSpan = 1.0 / 256;
    static std::int64_t spanOf(double due) { return std::int64_t(std::floor(due / kSpan)); }
    struct Timed {
        double due;
        Item item;
    };
    using Spans = std::map<std::int64_t, std::vector<Timed>>;
    // An emptied span's items are kept for a span to come: each frame empties a few and fills as
    // many, and growing them afresh every frame would copy what they hold over and over.
    typename Spans::iterator drop(typename Spans::iterator span) {
        if (spare_.size() < kSpare) spare_.push_back(std::move(span->second));
        return spans_.erase(span);
    }
    static constexpr std::size_t kSpare = 8;
    Spans spans_;
    std::vector<std::vector<Timed>> spare_;
    std::size_t size_ = 0;
};

}  // namespace engine
