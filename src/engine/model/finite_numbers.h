// Keeps the infinities and not-a-numbers of a damaged file out of the program.
#pragma once

#include <QString>
#include <cmath>
#include <concepts>
#include <ranges>

namespace tarvo {

// Walks a field list as a reader does, and sets every single that is not finite to 0.
class FiniteNumbers {
 public:
  void operator()(auto&... fields) { (Field(fields), ...); }
  void Text(const QString&, int) {}
  void OneOrZero(bool) {}

  int Replaced() const { return replaced_; }

 private:
  template <class T>
  void Field(T& field) {
    if constexpr (std::same_as<T, float>) {
      if (std::isfinite(field)) return;
      field = 0;
      ++replaced_;
    } else if constexpr (std::ranges::range<T>) {
      for (auto& element : field) Field(element);
    }
  }

  int replaced_ = 0;
};

}  // namespace tarvo
