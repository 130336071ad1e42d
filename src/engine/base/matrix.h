// A rectangle of singles, counted from 1 and stored row by row.
#pragma once

#include <QList>
#include <new>
#include <span>

namespace tarvo {

// Copies share their cells until one of them is written to, so trying something out on a copy of a
// model pays only for the matrices that the trial changes. Inner loops should take a Row() once.
class Matrix {
 public:
  Matrix() = default;
  // Throws std::bad_alloc where there is no room for the cells.
  Matrix(int rows, int columns) : rows_(rows), columns_(columns), cells_(Cells(qsizetype{rows} * columns)) {
    cells_.resize(qsizetype{rows} * columns, 0.0f);
  }

  // For a caller that goes on to write every cell: the storage is reused when it fits and is not shared.
  void Reshape(int rows, int columns) {
    if (rows != rows_ || columns != columns_ || !cells_.isDetached()) *this = Matrix(rows, columns);
  }

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  float operator()(int row, int column) const { return cells_.constData()[Offset(row, column)]; }
  void Set(int row, int column, float value) { Own()[Offset(row, column)] = value; }

  // Spans count from 0: column c is at [c - 1].
  std::span<const float> Row(int row) const { return {cells_.constData() + RowStart(row), std::size_t(columns_)}; }
  std::span<float> EditRow(int row) { return {Own() + RowStart(row), std::size_t(columns_)}; }

  // Rows that several threads may write at once, each its own. The cells stop being shared here, so call it on the
  // thread that hands out the rows, before it does.
  class RowEditor {
   public:
    std::span<float> operator[](int row) const {
      Q_ASSERT(row >= 1 && row <= rows_);
      return {cells_ + qsizetype{row - 1} * columns_, std::size_t(columns_)};
    }

   private:
    friend class Matrix;
    RowEditor(float* cells, int rows, int columns) : cells_(cells), rows_(rows), columns_(columns) {}
    float* cells_;
    int rows_, columns_;
  };
  RowEditor EditRows() { return {Own(), rows_, columns_}; }

  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }

  bool operator==(const Matrix&) const = default;

 private:
  // Room for `count` cells, and no more. A list that cannot be allocated would otherwise be null, not thrown.
  static QList<float> Cells(qsizetype count) {
    QList<float> cells;
    cells.reserve(count);
    if (cells.capacity() < count) throw std::bad_alloc();
    return cells;
  }

  // The cells, no longer shared with a copy.
  float* Own() {
    if (!cells_.isDetached()) {
      QList<float> own = Cells(cells_.size());
      own.append(cells_.constBegin(), cells_.constEnd());
      cells_.swap(own);
    }
    return cells_.data();
  }

  qsizetype RowStart(int row) const {
    Q_ASSERT(row >= 1 && row <= rows_);
    return qsizetype{row - 1} * columns_;
  }
  qsizetype Offset(int row, int column) const {
    Q_ASSERT(column >= 1 && column <= columns_);
    return RowStart(row) + (column - 1);
  }

  int rows_ = 0;
  int columns_ = 0;
  QList<float> cells_;
};

}  // namespace tarvo
