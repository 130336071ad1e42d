#include "engine/calc/image_passes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/base/row_workers.h"
#include "engine/calc/market.h"
#include "engine/calc/override_index.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr float kLeastVolume = 1e-6f;

// A pull of 0 stays 0 however it is scaled, and in a large market nearly all are: the fit keeps only the others.
struct Reach {
  int sec;
  float pull;
  bool overridden;  // Its image is the override's, so it follows the general level and not the facility.
};

struct Contender {
  int fac;
  float image, target, volume;
  std::vector<Reach> reaches;  // In the order of the sectors.
  float ratio = 1;             // Of this pass.
};

// A block's own copy of a reach that follows its facility, scaled alike: the thread that scales the block's sums
// then reads nothing that another thread wrote but the ratios.
struct BlockReach {
  int sec, contender;
  float pull;
};

// The sums of the pulls are scaled on workers, a block of sectors at a time. Each sector still takes its facilities'
// changes one after another in their order, so the blocks change no result.
constexpr int kLeastSectorsInBlock = 64;

// Blocks of sectors and groups of facilities for each thread that the workers started: small enough that the threads
// that have a core take over the work of one that waits for a core, large enough that each thread keeps to the same
// data pass after pass.
constexpr int kPartsPerThread = 4;

Contender ContenderOf(const Model& model, int fac, const OverrideIndex& images) {
  const Facility& facility = model.Facilities[fac];
  Contender contender{.fac = fac,
                      .image = facility.Image,
                      .target = static_cast<float>(double{facility.Draw} * facility.ObsVol / 100),
                      .volume = model.FacVolume[fac]};
  const auto pulls = model.PullMatrix.Row(fac);
  // The overrides are in sector order too.
  const std::span<const SectorOverride> overrides = images.Of(facility.Key);
  auto next = overrides.begin();
  for (const int sec : model.Sectors.Indexes()) {
    if (pulls[sec - 1] == 0) continue;
    while (next != overrides.end() && next->sec < sec) ++next;
    const bool overridden = next != overrides.end() && next->sec == sec && next->InForce();
    contender.reaches.push_back({sec, pulls[sec - 1], overridden});
  }
  return contender;
}

class ImagePasses {
  LentWorkers workers_;

 public:
  explicit ImagePasses(const Model& model) : sums_(model.SectorPullSum), demand_(model.SectorDemand) {
    const OverrideIndex images(model.ImageOverrides, model.Sectors);
    std::vector<int> open;
    for (const int fac : model.Facilities.Indexes()) {
      if (!model.FacClosed(fac)) open.push_back(fac);
    }
    contenders_.resize(open.size());
    workers_->ForEachRow(std::ssize(open),
                         [&](int at) { contenders_[at - 1] = ContenderOf(model, open[at - 1], images); });
    for (Contender& contender : contenders_) {
      for (Reach& reach : contender.reaches) {
        if (reach.overridden) overridden_.push_back(&reach);
      }
    }
    SplitIntoBlocks();
    SplitIntoGroups();
    const ModelHeader& header = model.ModelHdr;
    const int count = std::ssize(contenders_);
    outcome_ = {
        .facilities = count, .tolerance = count * header.FitTolerance, .low = header.LowImage, .high = header.HiImage};
    imageSum_ = 100 * count;
  }

  void Run(int mostPasses, Feedback& feedback) {
    float previous = std::numeric_limits<float>::max();
    while (imageSum_ != 0 && outcome_.passes < mostPasses && outcome_.outCount == 0) {
      feedback.Progress(QString("Calculating %1\n%2 : %3").arg(TermImage).arg(outcome_.passes).arg(mostPasses));
      FollowLevel(ScaleImages());
      Measure();
      if (!(outcome_.totalDisp <= previous) || outcome_.totalDisp < outcome_.tolerance) break;
      ++outcome_.passes;
      previous = outcome_.totalDisp;
    }
  }

  FitOutcome StoreNormalised(Model& model) {
    const float scale = imageSum_ > 1 ? 100.0 * outcome_.facilities / imageSum_ : 1;
    for (const Contender& contender : contenders_) model.Facilities[contender.fac].Image = contender.image * scale;
    const Matrix::RowEditor pulls = model.PullMatrix.EditRows();
    workers_->ForEachRow(std::ssize(contenders_), [&](int at) {
      const Contender& contender = contenders_[at - 1];
      for (const Reach& reach : contender.reaches) pulls[contender.fac][reach.sec - 1] = reach.pull * scale;
    });
    for (const int sec : sums_.Indexes()) model.SectorPullSum[sec] = sums_[sec] * scale;
    model.MarkStale(Stale::Results);
    return outcome_;
  }

 private:
  void Scale(Reach& reach, float ratio) {
    sums_[reach.sec] += (ratio - 1.0) * reach.pull;
    reach.pull *= ratio;
  }

  // Blocks of sectors that hold about as many reaches each: the stores crowd into some parts of a market.
  void SplitIntoBlocks() {
    std::vector<qint64> reachesBefore(sums_.size() + 1);  // Of the sectors before each; the last is the total.
    for (const Contender& contender : contenders_) {
      for (const Reach& reach : contender.reaches) ++reachesBefore[reach.sec];
    }
    for (std::size_t sec = 1; sec < reachesBefore.size(); ++sec) reachesBefore[sec] += reachesBefore[sec - 1];
    const qint64 total = reachesBefore.back();
    const int blocks = std::clamp(sums_.size() / kLeastSectorsInBlock, 1, kPartsPerThread * workers_->Started());
    std::vector<int> firsts = {1};  // Sectors.
    for (int sec = 2; sec <= sums_.size() && std::ssize(firsts) < blocks; ++sec) {
      if (reachesBefore[sec - 1] * blocks >= total * std::ssize(firsts)) firsts.push_back(sec);
    }
    firsts.push_back(sums_.size() + 1);
    blocks_.resize(firsts.size() - 1);
    workers_->ForEachRow(std::ssize(blocks_), [&](int number) {
      const int first = firsts[number - 1], end = firsts[number];
      std::vector<BlockReach>& block = blocks_[number - 1];
      block.reserve(reachesBefore[end - 1] - reachesBefore[first - 1]);
      for (int at = 0; at < std::ssize(contenders_); ++at) {
        const std::vector<Reach>& reaches = contenders_[at].reaches;
        for (auto reach = std::ranges::lower_bound(reaches, first, {}, &Reach::sec);
             reach != reaches.end() && reach->sec < end; ++reach) {
          if (!reach->overridden) block.push_back({reach->sec, at, reach->pull});
        }
      }
    });
    ratios_.resize(contenders_.size());
  }

  // Groups of facilities that hold about as many reaches each.
  void SplitIntoGroups() {
    qint64 total = 0;
    for (const Contender& contender : contenders_) total += std::ssize(contender.reaches);
    const int groups = kPartsPerThread * workers_->Started();
    groupFirsts_ = {0};
    qint64 before = 0;
    for (int at = 0; at < std::ssize(contenders_); ++at) {
      if (std::ssize(groupFirsts_) < groups && before * groups >= total * std::ssize(groupFirsts_) && at > 0)
        groupFirsts_.push_back(at);
      before += std::ssize(contenders_[at].reaches);
    }
    groupFirsts_.resize(groups + 1, std::ssize(contenders_));
  }

  // Returns the sum of the new images.
  float ScaleImages() {
    float imageSum = 0;
    for (Contender& contender : contenders_) {
      contender.ratio = contender.volume > kLeastVolume ? contender.target / contender.volume : 0;
      contender.image *= contender.ratio;
      imageSum += contender.image;
    }
    for (std::size_t at = 0; at < contenders_.size(); ++at) ratios_[at] = contenders_[at].ratio;
    workers_->ForEachPart(std::ssize(blocks_), [this](int block) { ScaleBlock(blocks_[block - 1]); });
    return imageSum;
  }

  // The facilities' own pulls are scaled by Measure, a group of facilities at a time, as these copies are here.
  void ScaleBlock(std::vector<BlockReach>& block) {
    for (BlockReach& reach : block) {
      const float ratio = ratios_[reach.contender];
      sums_[reach.sec] += (ratio - 1.0) * reach.pull;
      reach.pull *= ratio;
    }
  }

  void FollowLevel(float imageSum) {
    const float change = imageSum / imageSum_;
    for (Reach* reach : overridden_) Scale(*reach, change);
    outcome_.low *= change;
    outcome_.high *= change;
    imageSum_ = imageSum;
  }

  float VolumeOf(const Contender& contender) const {
    float volume = 0;
    for (const Reach& reach : contender.reaches) {
      if (sums_[reach.sec] > kLeastPullSum) volume += double{reach.pull} / sums_[reach.sec] * demand_[reach.sec];
    }
    return volume;
  }

  void Measure() {
    workers_->ForEachPart(std::ssize(groupFirsts_) - 1, [&](int group) {
      for (int at = groupFirsts_[group - 1]; at < groupFirsts_[group]; ++at) {
        Contender& contender = contenders_[at];
        for (Reach& reach : contender.reaches) {
          if (!reach.overridden) reach.pull *= contender.ratio;
        }
        contender.volume = VolumeOf(contender);
      }
    });
    outcome_.totalDisp = 0;
    for (const Contender& contender : contenders_) {
      if (contender.image < outcome_.low || contender.image > outcome_.high) {
        ++outcome_.outCount;
        outcome_.lastOut = contender.fac;
      }
      outcome_.totalDisp += std::abs(double{contender.volume} - contender.target);
    }
  }

  std::vector<Contender> contenders_;
  std::vector<Reach*> overridden_;
  Table<float> sums_, demand_;
  std::vector<int> groupFirsts_;                 // Indexes of contenders_, with the end after the last group.
  std::vector<std::vector<BlockReach>> blocks_;  // In the order of the facilities, then of the sectors.
  std::vector<float> ratios_;                    // Of this pass, by contender.
  float imageSum_ = 0;
  FitOutcome outcome_;
};

}  // namespace

FitOutcome RunImagePasses(Model& model, int mostPasses, Feedback& feedback) {
  ImagePasses passes(model);
  passes.Run(mostPasses, feedback);
  return passes.StoreNormalised(model);
}

}  // namespace tarvo
