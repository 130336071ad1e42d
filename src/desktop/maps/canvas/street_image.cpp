/*
 * Draws a street map into an image in slices of 40 ms, with the event loop running in between.
 * Draw does the first slice at once, and the resume timer calls DrawForAWhile for the next ones
 * until the batches run out or Stop is called. Meanwhile the progress timer emits Changed, so that
 * the part drawn so far can be shown. Problems with layers are collected on the way and reported
 * after the drawing has stopped.
 */
#include "desktop/maps/canvas/street_image.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>

#include "desktop/platform/windows/prompts.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;

constexpr auto kSlice = 40ms;
constexpr auto kProgressInterval = 300ms;
constexpr int kSmoothSegments = 10'000;  // Per layer. In a denser one nobody sees the steps.

// Gives two ends per segment, so an inner vertex appears twice. A separator breaks the line: A, B,
// separator, C, D gives A-B and C-D, with nothing between B and C.
std::vector<QPointF> SegmentEnds(const StreetBatch& batch) {
  std::vector<QPointF> ends;
  ends.reserve(2 * batch.vertices.size());
  for (std::size_t index = 1; index < batch.vertices.size(); ++index) {
    const Vertex from = batch.vertices[index - 1], to = batch.vertices[index];
    if (from.IsSeparator() || to.IsSeparator()) continue;
    ends.emplace_back(from.x, from.y);
    ends.emplace_back(to.x, to.y);
  }
  return ends;
}

}  // namespace

StreetImage::StreetImage() {
  progress_.setInterval(kProgressInterval);
  connect(&resume_, &QTimer::timeout, this, &StreetImage::DrawForAWhile);
  connect(&progress_, &QTimer::timeout, this, &StreetImage::Changed);
}

void StreetImage::Draw(StreetDrawing drawing, const Picture& picture) {
  drawing_.emplace(std::move(drawing));
  scale_ = picture.Scale();
  image_ = picture.BlankImage(Qt::transparent);
  segmentsShown_ = {};
  resume_.start();
  progress_.start();
  // The timers are started before this, because a small map is finished within the first slice,
  // and Stop must then find them running.
  DrawForAWhile();
}

void StreetImage::Stop() {
  drawing_.reset();
  resume_.stop();
  progress_.stop();
  // Never in the middle of the caller's work: a message box lets any event through.
  if (!problems_.isEmpty()) QTimer::singleShot(0, this, &StreetImage::ReportProblems);
  emit Changed();
}

void StreetImage::Clear() {
  image_ = {};
  Stop();
}

void StreetImage::DrawForAWhile() {
  PicturePainter painter(&image_, scale_, {});
  for (const QDeadlineTimer slice(kSlice); !slice.hasExpired();) {
    const std::optional<StreetBatch> batch = drawing_->NextBatch();
    if (!batch) return Stop();
    int& shown = segmentsShown_[batch->layer];
    shown += painter.Lines(SegmentEnds(*batch), kLayerPens[batch->layer], shown < kSmoothSegments);
    if (batch->problem) problems_ << *batch->problem;
  }
}

void StreetImage::ReportProblems() {
  // A message box runs the event loop, so this can be called again while one is open. The loop
  // already running then shows the new problems too.
  if (reporting_) return;
  const QScopedValueRollback reporting(reporting_, true);
  while (!problems_.isEmpty()) {
    const LayerProblem problem = problems_.takeFirst();
    ShowMessage(problem.text, problem.title);
  }
}

}  // namespace tarvo
