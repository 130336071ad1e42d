#include "engine/maps/layer_reader.h"

#include <unistd.h>
#include <charconv>

#include <cmath>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/packed.h"

namespace tarvo {
namespace {

constexpr int kRecordsAtATime = 4000;

// A layer is read whole and its lines are kept beside it: no larger than half the memory of the computer.
FileKind LayerKind() {
  const qint64 memory = qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE);
  return {.name = "a street layer", .bound = {.most = memory / 2, .basis = "on this computer"}};
}

// Nearly every coordinate is a plain decimal, which is read without making a QString of it.
std::optional<float> ParseCoordinate(QByteArrayView text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error == std::errc() && end == text.end() && std::isfinite(value)) return value;
  // A map layer's figure, not a value of the model.
  return ParseSingle(FromCodePage(text));
}

}  // namespace

LayerReader::LayerReader(const QString& path, LayerFormat format, const MapView& clip)
    : path_(path.trimmed()), format_(format), clip_(clip) {}

void LayerReader::ReadSome() {
  const bool binary = format_ == LayerFormat::Binary;
  try {
    if (!bytes_) Open();
    if (!ended_) binary ? ReadBinaryRecords() : ReadTextRecords();
  } catch (const std::exception& error) {
    const QString context = QString(" Sub %1  file (%2)- Error # ").arg(binary ? "DrawRoadMap" : "DrawRoadMap2", path_);
    Finish(LayerProblem{FailureText(context, error) + "  record - " + QString::number(records_), "Error"});
  }
}

void LayerReader::Open() {
  if (PathExists(path_))
    bytes_ = ReadFile(path_, LayerKind());
  else
    Finish(LayerProblem{" File " + path_ + " is not found and therfore cannot be displayed", "File Not Found"});
}

void LayerReader::ReadBinaryRecords() {
  PackedReader in(*bytes_);
  in.Seek(position_);
  for (int count = 0; count < kRecordsAtATime; ++count, ++records_) {
    if (in.Remaining() == 0) return Finish();
    if (in.Remaining() < qsizetype{sizeof(Vertex)}) throw InputPastEnd();
    Vertex vertex;
    in(vertex.x, vertex.y);
    if (vertex.IsSeparator())
      EndPolyline();
    else if (std::isfinite(vertex.x) && std::isfinite(vertex.y))
      AddVertex(vertex);
    else
      throw Failure(ErrorNumber::Overflow, "A coordinate is not a number");
  }
  position_ = in.Position();
}

// The file may end after "EOF" or after any line that is passed over, but not straight after a polyline.
void LayerReader::ReadTextRecords() {
  for (int count = 0; count < kRecordsAtATime && !ended_; ++count) {
    const QByteArrayView line = ReadLine();
    if (line == QByteArrayView("VERTEX"))
      ReadVertex();
    else if (line == QByteArrayView("EOF") || (!previous_ && position_ == bytes_->size()))
      Finish();
    else
      EndPolyline();
  }
}

// The groups of an entity are 8 (layer), 10 (x), 20 (y) and 30 (z), then the 0 that introduces the next.
void LayerReader::ReadVertex() {
  SkipLines(3);
  const std::optional<float> x = ReadCoordinate("longitude");
  if (!x) return;
  SkipLines(1);
  const std::optional<float> y = ReadCoordinate("latitude");
  if (!y) return;
  SkipLines(3);
  AddVertex({*x, *y});
}

std::optional<float> LayerReader::ReadCoordinate(const char* name) {
  const QByteArrayView line = ReadLine();
  const std::optional<float> value = ParseCoordinate(line);
  if (!value)
    Finish(LayerProblem{QString(" Error reading 1 - record %1 expected %2 number - read %3")
                            .arg(QString::number(records_), name, FromCodePage(line))});
  return value;
}

QByteArrayView LayerReader::ReadLine() {
  const QByteArrayView rest = QByteArrayView(*bytes_).sliced(position_);
  if (rest.empty()) throw InputPastEnd();
  const qsizetype length = std::ranges::find_if(rest, [](char c) { return c == '\r' || c == '\n'; }) - rest.begin();
  const bool twoByteEnd = length + 1 < rest.size() && rest[length] == '\r' && rest[length + 1] == '\n';
  position_ += std::min(rest.size(), length + (twoByteEnd ? 2 : 1));
  ++records_;
  return rest.first(length).trimmed();
}

void LayerReader::SkipLines(int count) {
  while (count-- > 0) ReadLine();
}

// Each run of kept segments becomes a polyline of its own.
void LayerReader::AddVertex(Vertex vertex) {
  if (previous_) {
    const bool kept = clip_.Contains(previous_->x, previous_->y) || clip_.Contains(vertex.x, vertex.y);
    if (kept && !inRun_) vertices_.push_back(*previous_);
    if (kept || inRun_) vertices_.push_back(kept ? vertex : Vertex());
    inRun_ = kept;
  }
  previous_ = vertex;
}

void LayerReader::EndPolyline() {
  if (inRun_) vertices_.emplace_back();
  previous_.reset();
  inRun_ = false;
}

void LayerReader::Finish(std::optional<LayerProblem> problem) {
  EndPolyline();
  problem_ = std::move(problem);
  ended_ = true;
}

}  // namespace tarvo
