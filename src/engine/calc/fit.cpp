/*
 * Fits the images in bounded passes between two market calculations, and builds the curve
 * adjustment on top of that same fit. FitImage runs Fit once and reports. AdjustCurve compares the
 * stored ranks, then StepCurve moves the curve by 1 at a time, and TryCurve refits and ranks again
 * after each move. A move that is refused puts back the whole facility table, so the model keeps
 * the last fit that stood.
 */
#include "engine/calc/fit.h"

#include <algorithm>
#include <optional>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/alignment.h"
#include "engine/calc/floats.h"
#include "engine/calc/image_passes.h"
#include "engine/calc/market.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kImagePasses = 300;
constexpr int kCurvePasses = 600;
constexpr float kWeakPullSum = 5;
constexpr float kLeastServedVolume = 0.0001f;

// The limits themselves are allowed. A single image beyond them makes Fit start all facilities
// from the neutral image.
bool HasImageOutOfLimits(const Model& model) {
  return std::ranges::any_of(model.Facilities, [&header = model.ModelHdr](const Facility& facility) {
    return facility.Image < header.LowImage || facility.Image > header.HiImage;
  });
}

// A pull sum of 5 or more settles it without a scan of the facilities. Below that, at least one
// facility must draw more than 0.0001 from the sector. It reads the results of CalcMkt, which must
// have run first.
bool IsServed(const Model& model, int sec) {
  return model.SectorPullSum[sec] >= kWeakPullSum || std::ranges::any_of(model.Facilities.Indexes(), [&](int fac) {
           return model.VolumeMatrix(fac, sec) > kLeastServedVolume;
         });
}

// Leaves the model calculated. Nothing when a sector has no demand, whose message ends in `advice`.
std::optional<FitOutcome> Fit(Model& model, int mostPasses, const QString& advice, Feedback& feedback) {
  if (HasImageOutOfLimits(model)) ResetImages(model);
  // Marked even when no image was reset, because TryCurve changes a curve without marking anything
  // and relies on this.
  model.MarkStale(Stale::Pulls);
  CalcMkt(model, feedback);
  // A refusal here can come after the images were reset, so a caller that wants the old ones back
  // must have kept them.
  for (const int sec : model.Sectors.Indexes()) {
    if (IsServed(model, sec)) continue;
    feedback.Message(NoDemandText(model.Sectors[sec]) + advice);
    return {};
  }
  const FitOutcome outcome = RunImagePasses(model, mostPasses, feedback);
  // Calculates again so that the volumes belong to the images the passes ended with.
  CalcMkt(model, feedback);
  return outcome;
}

// A fit within the tolerance is told between `opening` and `closing`.
QString FitText(const FitOutcome& outcome, const QString& opening, const QString& closing) {
  const float average = Ratio(outcome.totalDisp, outcome.facilities);
  const QString displacement = "  Avg sales displacement =" + Masked(average, u"#.###") + u'\r';
  // A model that is not fit gets its own text, and both `opening` and `closing` are dropped.
  return outcome.IsFit() ? opening + displacement + closing
                         : "Model NOT Fit!" + displacement + "  Check trade area differences.";
}

// Tells of one facility or of several, each with its own ending.
void ReportOutOfLimits(const Model& model, const FitOutcome& outcome, const QString& afterOne,
                       const QString& afterSeveral, Feedback& feedback) {
  if (outcome.outCount == 1) {
    const Facility& facility = model.Facilities[outcome.lastOut];
    feedback.Message(" Facility " + KeyText(facility.Key) + " was assigned an " + TermImageLc + " of " +
                     ShortText(facility.Image) + afterOne);
  } else if (outcome.outCount > 1) {
    feedback.Message(ShortText(outcome.outCount) + " facilities were assigned an " + TermImageLc +
                     " outside the limits " + afterSeveral);
  }
}

// Negative while the image ranks better than the performance.
// Reads the rank that the alignment wrote, for the calculation.
int RankGap(const Facility& facility) { return facility.ImageRank - ClampToInt16(LeadingNumber(facility.IpaRank)); }

// Refits and ranks with the new curve. When either refuses, the facilities are put back as they were.
std::optional<FitOutcome> TryCurve(Model& model, int fac, float curve, Feedback& feedback) {
  // The whole table is kept, not just the curve, since the fit can change every image and CalcIPA
  // rewrites the ranks.
  Table<Facility> before = model.Facilities;
  model.Facilities[fac].Curve = curve;
  const auto outcome = Fit(model, kCurvePasses, " facility " + TermDraw + ", " + TermCurve + " and size.", feedback);
  if (outcome && CalcIPA(model, feedback)) return outcome;
  model.Facilities = std::move(before);
  // The pulls were calculated for the rejected curve and images, so they no longer match the
  // restored facilities.
  model.MarkStale(Stale::Pulls);
  return {};
}

// Returns the last fit that stands.
std::optional<FitOutcome> StepCurve(Model& model, int fac, int step, Feedback& feedback) {
  std::optional<FitOutcome> last;
  // The step has the sign of the first gap, so the product stays positive until the ranks meet or
  // pass each other. Image rank 2 against IPA rank 5 gives a gap of -3, and with step -1 the
  // product is 3; a gap of 0 or 1 ends the loop.
  while (RankGap(model.Facilities[fac]) * step > 0) {
    const float curve = model.Facilities[fac].Curve + step;
    if (curve < kLowestCurve || curve > kHighestCurve) {
      feedback.Message(
          " Curve goes out of range (1-99.99) before aligning image rank - adjust curve exited before image rank = IPA",
          "Warning");
      return last;
    }
    const auto outcome = TryCurve(model, fac, curve, feedback);
    if (!outcome) return last;
    last = outcome;
  }
  // `last` holds a value here only because the caller passes a gap that is not 0 and a step of the
  // same sign, so the loop has run at least once.
  feedback.Message(FitText(*last, "Curve has been adjusted and model is Fit!", {}));
  return last;
}

}  // namespace

void FitImage(Model& model, Feedback& feedback) {
  const auto fit = Fit(model, kImagePasses, {}, feedback);
  // Fit has already told the user which sector stopped it.
  if (!fit) return;
  const QString passes = QString(25, u' ') + QString("%1:%2").arg(fit->passes).arg(kImagePasses);
  feedback.Message(FitText(*fit, "Model is Fit!", u'\r' + passes));
  ReportOutOfLimits(model, *fit,
                    "  The lower limit is " + ShortText(model.ModelHdr.LowImage) + "  The upper limit is " +
                        ShortText(model.ModelHdr.HiImage),
                    "of (" + ShortText(fit->low) + " - " + ShortText(fit->high) + " ).", feedback);
}

bool AdjustCurve(Model& model, int fac, Feedback& feedback) {
  // A blank or zero rank means that there is no IPA rank to compare with yet.
  const QString ipaRank = model.Facilities[fac].IpaRank.trimmed();
  if (ipaRank.isEmpty() || ipaRank == "0") {
    feedback.Message("Calculate Image (F1) before adjusting a curve.");
    return false;
  }
  const int gap = RankGap(model.Facilities[fac]);
  if (gap == 0) {
    feedback.Message("The image rank and image performance analysis rank are already the same.");
    return false;
  }
  // An image that ranks better than the performance lowers the curve, and one that ranks worse
  // raises it.
  if (const auto last = StepCurve(model, fac, gap < 0 ? -1 : 1, feedback))
    ReportOutOfLimits(model, *last, {}, {}, feedback);
  // A refused step leaves the pulls marked stale, so the market is calculated once more. The
  // result is true even when no step stood.
  CalcMkt(model, feedback);
  return true;
}

void ResetImages(Model& model) {
  for (Facility& facility : model.Facilities) facility.Image = kNeutralImage;
  model.MarkStale(Stale::Pulls);
}

}  // namespace tarvo
