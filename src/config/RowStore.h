#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "common/Random.h"

/// The rows of a table by key, in key order. Filled on the loading thread and only read afterwards; a row stays at
/// its address until the store is cleared.
template <typename Row, typename Key = int>
class RowStore {
 public:
  /// Of two rows with one key the first stays. False when `row` was dropped.
  bool keepFirst(const Key& key, const Row& row) { return mRows.try_emplace(key, row).second; }

  /// Of two rows with one key the last stays.
  void keepLast(const Key& key, const Row& row) { mRows.insert_or_assign(key, row); }

  /// The row of `key` for a loader to fill in place; a new one when there is none.
  Row& edit(const Key& key) { return mRows[key]; }

  void clear() { mRows.clear(); }

  /// Each lookup gives null when there is no such row.
  const Row* find(const Key& key) const { return rowAt(mRows.find(key)); }
  const Row* atOrAbove(const Key& key) const { return rowAt(mRows.lower_bound(key)); }
  const Row* atOrBelow(const Key& key) const {
    const auto above = mRows.upper_bound(key);
    return above == mRows.begin() ? nullptr : &std::prev(above)->second;
  }
  const Row* first() const { return rowAt(mRows.begin()); }
  const Row* last() const { return mRows.empty() ? nullptr : &mRows.rbegin()->second; }

  /// The first row, in key order, that `matches`.
  template <typename Predicate>
  const Row* findIf(Predicate matches) const {
    for (const auto& entry : mRows) {
      if (matches(entry.second)) return &entry.second;
    }
    return nullptr;
  }

  /// The rows that `match`, in key order.
  template <typename Predicate>
  std::vector<const Row*> select(Predicate match) const {
    std::vector<const Row*> rows;
    for (const auto& entry : mRows) {
      if (match(entry.second)) rows.push_back(&entry.second);
    }
    return rows;
  }

  /// Every row, in key order.
  std::vector<const Row*> all() const {
    std::vector<const Row*> rows;
    for (const auto& entry : mRows) rows.push_back(&entry.second);
    return rows;
  }

  std::vector<Key> keys() const {
    std::vector<Key> keys;
    for (const auto& entry : mRows) keys.push_back(entry.first);
    return keys;
  }

  bool contains(const Key& key) const { return mRows.contains(key); }
  bool empty() const { return mRows.empty(); }
  std::size_t size() const { return mRows.size(); }
  auto begin() const { return mRows.begin(); }
  auto end() const { return mRows.end(); }

 private:
  const Row* rowAt(typename std::map<Key, Row>::const_iterator at) const {
    return at == mRows.end() ? nullptr : &at->second;
  }

  std::map<Key, Row> mRows;
};

/// The item at `index`, or null outside the list. For every index that comes from data or from the server.
template <typename T>
const T* findItem(const std::vector<T>& list, long long index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The item at `index`, or the last for any index outside the list; null when the list is empty.
template <typename T>
const T* findItemOrLast(const std::vector<T>& list, long long index) {
  const T* item = findItem(list, index);
  return item || list.empty() ? item : &list.back();
}

/// Like findItemOrLast, with `fallback` for an empty list.
template <typename T>
T itemOrLast(const std::vector<T>& list, long long index, const typename std::vector<T>::value_type& fallback = {}) {
  const T* item = findItemOrLast(list, index);
  return item ? *item : fallback;
}

/// The first of `rows` whose `column` is `value`, or null.
template <typename Row, typename T>
const Row* findRow(const std::vector<Row>& rows, T Row::*column, const T& value) {
  for (const Row& row : rows) {
    if (row.*column == value) return &row;
  }
  return nullptr;
}

template <typename Row>
std::vector<const Row*> pointersTo(const std::vector<Row>& rows) {
  std::vector<const Row*> pointers;
  for (const Row& row : rows) pointers.push_back(&row);
  return pointers;
}

/// The item at `index`, or `fallback` (0 or empty) outside the list.
template <typename T>
T itemAt(const std::vector<T>& list, long long index, const typename std::vector<T>::value_type& fallback = {}) {
  const T* item = findItem(list, index);
  return item ? *item : fallback;
}

/// The `rows` that `match`.
template <typename Row, typename Predicate>
std::vector<const Row*> selectRows(const std::vector<Row>& rows, Predicate match) {
  std::vector<const Row*> selected;
  for (const Row& row : rows) {
    if (match(row)) selected.push_back(&row);
  }
  return selected;
}

template <typename Row, typename T>
std::vector<T> columnOf(const std::vector<Row>& rows, T Row::*column) {
  std::vector<T> values;
  for (const Row& row : rows) values.push_back(row.*column);
  return values;
}

/// One of the items, at random; 0 or empty when there are none. A single item costs no draw.
template <typename T>
T pickAtRandom(const std::vector<T>& list) {
  return itemAt(list, list.size() > 1 ? Random::below(static_cast<int>(list.size())) : 0);
}

/// The value of `key`, or `fallback` (0 or empty) when the map lacks it.
template <typename Map>
typename Map::mapped_type valueAt(const Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type& fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}
