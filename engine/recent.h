#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// How many items a record of what happened keeps: more than any test or scripted session needs,
// while a long run keeps only its latest part.
constexpr std::size_t kRecentItems = 4000;

// Adds to a record kept oldest first. Once it is full its older half is dropped at once, so long
// play keeps it bounded, adding stays cheap and the record stays one array.
template <class T>
void addRecent(std::vector<T>& record, std::type_identity_t<T> item) {
    if (record.size() >= kRecentItems)
        record.erase(record.begin(), record.begin() + std::ptrdiff_t(record.size() / 2));
    record.push_back(std::move(item));
}

}  // namespace engine
