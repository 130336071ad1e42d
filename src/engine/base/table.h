// Containers that count from 1, as record numbers, rows and months do.
#pragma once

#include <QtGlobal>
#include <array>
#include <initializer_list>
#include <ranges>
#include <utility>
#include <vector>

namespace tarvo {

// The numbers 1 to `count`, for range-for; none when `count` is below 1.
constexpr auto OneTo(int count) { return std::views::iota(1, (count > 0 ? count : 0) + 1); }

// A growable list of records. Bounds are checked in debug builds.
template <class T>
class Table {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  Table() = default;
  // Parentheses and braces differ for numbers: Table<int>(3) holds three zeros, Table<int>{3} a
  // single 3. The count must not be negative, as the vector takes it as an unsigned size.
  explicit Table(int count, const T& value = T()) : items_(count, value) {}
  Table(std::initializer_list<T> items) : items_(items) {}

  // The deduced type is T& for ordinary records, but for bool the proxy that std::vector<bool>
  // returns by value, which a T& could not bind to.
  decltype(auto) operator[](int index) { return items_[Offset(index)]; }
  decltype(auto) operator[](int index) const { return items_[Offset(index)]; }

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool Has(int index) const { return index >= 1 && index <= size(); }
  // The size is read once, at the call: a loop over it does not visit records appended meanwhile,
  // and runs past the end if some are removed.
  auto Indexes() const { return OneTo(size()); }

  // Returns the index of the new record.
  int Append(T item) {
    items_.push_back(std::move(item));
    return size();
  }
  void Insert(int index, T item) {
    // One past the last is allowed: with 3 records, 4 appends. Offset would reject that index.
    Q_ASSERT(index >= 1 && index <= size() + 1);
    items_.insert(items_.begin() + (index - 1), std::move(item));
  }
  // Later records move down by one, so indexes held for them must be lowered too.
  void Remove(int index) { items_.erase(items_.begin() + Offset(index)); }
  void Resize(int count, const T& value = T()) { items_.resize(count, value); }
  void Clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const Table&) const = default;

 private:
  std::size_t Offset(int index) const {
    Q_ASSERT(Has(index));
    return static_cast<std::size_t>(index - 1);
  }

  std::vector<T> items_;
};

// A table of fixed length.
template <class T, int N>
struct Slots {
  using value_type = T;
  using const_iterator = typename std::array<T, N>::const_iterator;

  std::array<T, N> items{};

  // Braces would not do this: Slots<int, 3>{5} holds 5, 0, 0, while Filled(5) holds 5, 5, 5.
  static constexpr Slots Filled(const T& value) {
    Slots filled;
    filled.items.fill(value);
    return filled;
  }

  constexpr T& operator[](int index) { return items[Offset(index)]; }
  constexpr const T& operator[](int index) const { return items[Offset(index)]; }

  static constexpr int size() { return N; }
  static constexpr bool Has(int index) { return index >= 1 && index <= N; }
  static constexpr auto Indexes() { return OneTo(N); }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  bool operator==(const Slots&) const = default;

 private:
  // Index 1 is array element 0 and N is element N - 1; 0 would wrap round to the largest size_t.
  static constexpr std::size_t Offset(int index) {
    Q_ASSERT(Has(index));
    return static_cast<std::size_t>(index - 1);
  }
};

}  // namespace tarvo
