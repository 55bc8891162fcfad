#pragma once
// A small map that iterates in insertion order. Lookups are a linear scan
// while the map is small; once it grows they are a binary search while the
// keys happen to be in ascending order (the registry, whose ids only grow),
// else they go through a hash index. So the same class serves a person's
// handful of friends and the whole registry.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class IdOrderedMap {
public:
    using Item = std::pair<K, V>;
    using iterator = typename std::vector<Item>::iterator;
    using const_iterator = typename std::vector<Item>::const_iterator;

    V* Find(const K& key) {
        long i = IndexOf(key);
        return i < 0 ? nullptr : &items_[static_cast<size_t>(i)].second;
    }
    const V* Find(const K& key) const {
        long i = IndexOf(key);
        return i < 0 ? nullptr : &items_[static_cast<size_t>(i)].second;
    }
    bool Contains(const K& key) const { return IndexOf(key) >= 0; }

    // Adds the entry at the end unless the key is present; returns the value
    // stored under the key and whether it was added.
    std::pair<V*, bool> TryAdd(const K& key, V value) {
        long i = IndexOf(key);
        if (i >= 0) return {&items_[static_cast<size_t>(i)].second, false};
        if constexpr (kOrderable) {
            if (ascending_ && !items_.empty() && !(items_.back().first < key)) ascending_ = false;
        }
        items_.emplace_back(key, std::move(value));
        if (!index_.empty()) {
            index_.emplace(key, items_.size() - 1);
        } else if (items_.size() > kLinear && !ascending_) {
            BuildIndex();
        }
        return {&items_.back().second, true};
    }
    // Replaces the value under an existing key or adds it at the end.
    V& Put(const K& key, V value) {
        long i = IndexOf(key);
        if (i >= 0) {
            items_[static_cast<size_t>(i)].second = std::move(value);
            return items_[static_cast<size_t>(i)].second;
        }
        return *TryAdd(key, std::move(value)).first;
    }
    bool Erase(const K& key) {
        long i = IndexOf(key);
        if (i < 0) return false;
        items_.erase(items_.begin() + i);
        if (!index_.empty()) {
            index_.clear();
            if (items_.size() > kLinear) BuildIndex();
        }
        return true;
    }
    void Clear() {
        items_.clear();
        index_.clear();
        ascending_ = kOrderable;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    void Reserve(size_t n) { items_.reserve(n); }
    // The place of the key in the insertion order, -1 when absent.
    long PlaceOf(const K& key) const { return IndexOf(key); }

private:
    static constexpr size_t kLinear = 12;
    static constexpr bool kOrderable = std::is_integral_v<K>;
    long IndexOf(const K& key) const {
        if constexpr (kOrderable) {
            if (ascending_ && items_.size() > kLinear) {
                // Distinct ascending whole numbers: the key's place lies no
                // further from either end than the key from that end's key,
                // so without gaps the search has one place left to look at.
                const long long n = static_cast<long long>(items_.size());
                const long long k = static_cast<long long>(key);
                const long long first = static_cast<long long>(items_.front().first);
                const long long last = static_cast<long long>(items_.back().first);
                if (k < first || k > last) return -1;
                const auto lo = items_.begin() + static_cast<long>(std::max(0LL, n - 1 - (last - k)));
                const auto hi = items_.begin() + static_cast<long>(std::min(n - 1, k - first) + 1);
                auto it = std::lower_bound(lo, hi, key, [](const Item& a, const K& k2) { return a.first < k2; });
                return it != hi && it->first == key ? static_cast<long>(it - items_.begin()) : -1;
            }
        }
        if (!index_.empty()) {
            auto it = index_.find(key);
            return it == index_.end() ? -1 : static_cast<long>(it->second);
        }
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].first == key) return static_cast<long>(i);
        return -1;
    }
    void BuildIndex() {
        index_.clear();
        index_.reserve(items_.size() * 2);
        for (size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
    }
    std::vector<Item> items_;
    std::unordered_map<K, size_t> index_;
    // every key greater than the one added before it
    bool ascending_ = kOrderable;
};
