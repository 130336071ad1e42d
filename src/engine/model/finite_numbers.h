// Keeps the infinities and not-a-numbers of a damaged file out of the program.
#pragma once

#include <QString>
#include <cmath>
#include <concepts>
#include <ranges>

#include "engine/base/number_text.h"

namespace tarvo {

// Walks a field list as a reader does, and sets every single that is not finite to 0.
class FiniteNumbers {
 public:
  void operator()(auto&... fields) { (Field(fields), ...); }
  void Text(const QString&, int) {}
  void OneOrZero(bool) {}

  int Replaced() const { return replaced_; }

  // What the user is told of them, once the file is taken.
  QString Warning() const {
    return "Damaged numbers in this file were set to 0 (" + ShortText(replaced_) +
           " in all).  Check the data before continuing.";
  }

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
