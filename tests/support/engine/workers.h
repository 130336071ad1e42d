// Runs a calculation with a given number of worker threads, and compares results to the bit.
#pragma once

#include <QString>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/matrix.h"
#include "engine/base/table.h"
#include "engine/model/model.h"

namespace tarvo {

// Sets TARVO_WORKERS for as long as it lives.
class WorkersSetting {
 public:
  explicit WorkersSetting(int count);
  ~WorkersSetting();
  WorkersSetting(const WorkersSetting&) = delete;
  WorkersSetting& operator=(const WorkersSetting&) = delete;

 private:
  std::optional<QByteArray> before_;
};

template <class Work>
auto WithWorkers(int count, Work work) {
  const WorkersSetting setting(count);
  return work();
}

// For a child process of a death test: lets it start no more than `threads` threads beside its own, as a limit of
// threads (`ulimit -u`) does to an ordinary user. It gives up being root, as whom no such limit holds. Returns
// whether the limit holds.
bool StartNoMoreThreads(int threads);

// The first place where two lists of singles differ in any bit, as "[index] 1.5 / 1.5000001"; empty when none does.
QString FirstBitDifference(std::span<const float> first, std::span<const float> second);

inline std::span<const float> AllOf(const Matrix& matrix) {
  return {matrix.Rows() ? &*matrix.begin() : nullptr, std::size_t(matrix.Rows()) * matrix.Columns()};
}
inline std::span<const float> AllOf(const Table<float>& table) {
  return {table.empty() ? nullptr : &*table.begin(), std::size_t(table.size())};
}

// Every result of the market calculation, and the facilities' images, that differs between the two models.
QStringList ResultBitDifferences(const Model& first, const Model& second);

// The market metro of bench/data, 900 stores and 9,000 sectors, as it is after opening.
Model Metro();

}  // namespace tarvo
