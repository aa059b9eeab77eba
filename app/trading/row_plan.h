#pragma once
// How a list of keyed rows becomes another one by row removals, insertions and moves,
// so that list models announce row changes instead of a reset (a view keeps its
// scroll position and its delegates). Pure; any thread. Variable time.

#include <algorithm>
#include <cstddef>
#include <span>
#include <unordered_set>
#include <vector>

namespace corvanta::app::trading {

/// One step, applied in order; every index is valid at the moment the step applies.
struct RowStep {
    enum class Kind { remove, insert, move };
    Kind kind = Kind::remove;
    /// remove: rows [first, last]; insert: the new rows go to [first, last];
    /// move: the row at `first` goes to `last` (which is smaller: rows only move up).
    int first = 0;
    int last = 0;
    /// insert: index in the target of the row that goes to `first` (then in order).
    int source = 0;

    friend bool operator==(const RowStep&, const RowStep&) = default;
};

/// The steps that turn rows keyed `current` into rows keyed `target`: removals first
/// (from the end, contiguous rows in one step), then insertions and moves from the top.
/// Rows whose key is in both keep their identity (their data may still differ). Keys
/// must be unique within each list. With both lists in one sort order no row moves.
template <typename Key, typename Hash = std::hash<Key>>
[[nodiscard]] std::vector<RowStep> planRows(std::span<const Key> current, std::span<const Key> target)
{
    std::vector<RowStep> steps;
    const std::unordered_set<Key, Hash> wanted(target.begin(), target.end());
    std::vector<Key> rows(current.begin(), current.end());
    // Removals, from the end so that earlier indices stay valid.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0;) {
        if (wanted.contains(rows[static_cast<std::size_t>(i)])) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !wanted.contains(rows[static_cast<std::size_t>(first - 1)])) {
            --first;
        }
        steps.push_back({RowStep::Kind::remove, first, i, 0});
        rows.erase(rows.begin() + first, rows.begin() + i + 1);
        i = first - 1;
    }
    std::unordered_set<Key, Hash> present(rows.begin(), rows.end());
    const int count = static_cast<int>(target.size());
    for (int i = 0; i < count;) {
        const Key& key = target[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(i) < rows.size() && rows[static_cast<std::size_t>(i)] == key) {
            ++i;
            continue;
        }
        if (!present.contains(key)) {
            int last = i;
            while (last + 1 < count && !present.contains(target[static_cast<std::size_t>(last + 1)])) {
                ++last;
            }
            steps.push_back({RowStep::Kind::insert, i, last, i});
            rows.insert(rows.begin() + i, target.begin() + i, target.begin() + last + 1);
            i = last + 1;
            continue;
        }
        const auto at = std::find(rows.begin() + i + 1, rows.end(), key);
        const int from = static_cast<int>(at - rows.begin());
        steps.push_back({RowStep::Kind::move, from, i, 0});
        Key moved = *at;
        rows.erase(at);
        rows.insert(rows.begin() + i, std::move(moved));
        ++i;
    }
    return steps;
}

}  // namespace corvanta::app::trading
