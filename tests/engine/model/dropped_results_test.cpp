// What a command refused for want of memory leaves of the results.
#include "engine/model/model.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// Two stores by three sectors, with each stage's matrices sized and its flag as `current` says.
Model WithResults(CurrentStages current) {
  Model model;
  model.Facilities.Resize(2);
  model.Sectors.Resize(3);
  // Cells are given whatever the flags say, so a stage whose flag is off starts with leftover
  // cells that the drop must clear.
  for (Matrix* matrix : {&model.DistanceMatrix, &model.PullMatrix, &model.ShareMatrix, &model.VolumeMatrix})
    *matrix = Matrix(2, 3);
  model.SectorPullSum = model.SectorDemand = Table<float>(3, 1.0f);
  model.FacVolume = Table<float>(2, 1.0f);
  model.DistancesComputed = current.distances;
  model.PullsComputed = current.pulls;
  model.ModelComputed = current.results;
  return model;
}

// Which stages still hold their results, flag and cells alike.
CurrentStages Held(const Model& model) {
  const auto holds = [](bool flag, const Matrix& matrix) {
    // Two rows is the size that WithResults gives, so a matrix emptied by a drop must have its
    // flag off.
    EXPECT_EQ(flag, matrix.Rows() == 2) << "A flag goes with its cells";
    return flag;
  };
  return {holds(model.DistancesComputed, model.DistanceMatrix), holds(model.PullsComputed, model.PullMatrix),
          holds(model.ModelComputed, model.ShareMatrix) && holds(model.ModelComputed, model.VolumeMatrix)};
}

TEST(DroppedResults, OnlyThoseCurrentBeforeTheCommandStay) {
  // A stage is kept only if it was current both before and after the command. In the second case
  // the pulls are new and go; in the fourth they were current before but no longer are, so their
  // half-made cells go too.
  const struct {
    const char* what;
    CurrentStages before, after, kept;
  } cases[] = {
      {"a first Market refused as it shares out", {}, {true, true, false}, {}},
      {"Market refused after the distances it had", {true}, {true, true, false}, {true}},
      {"a refusal that changed nothing", {true, true, true}, {true, true, true}, {true, true, true}},
      {"a stage made stale and left half made", {true, true, true}, {true, false, false}, {true}},
      {"a stage made again in the command", {true, false, false}, {true, true, true}, {true}},
  };
  for (const auto& [what, before, after, kept] : cases) {
    Model model = WithResults(after);
    model.DropResultsSince(before);
    const CurrentStages held = Held(model);
    EXPECT_EQ(std::tuple(held.distances, held.pulls, held.results),
              std::tuple(kept.distances, kept.pulls, kept.results))
        << what;
    // These sums have no flag of their own: the pull sums go with the pulls, and the demand with
    // the results.
    EXPECT_EQ(model.SectorPullSum.empty(), !kept.pulls) << what;
    EXPECT_EQ(model.SectorDemand.empty(), !kept.results) << what;
  }
}

// A command may change inputs before it runs out of memory, as a fit adjusts the floats first.
TEST(DroppedResults, InputsThatTheCommandChangedComeBackAndTheResultsMadeFromThemGo) {
  const CurrentStages all{true, true, true};
  Model model = WithResults(all);
  model.Sectors[2].FloatPct = 8;
  // Taken before the changes below, so it holds the old float and image, without results.
  const Model inputs = model.Inputs();
  const CurrentStages none = Held(inputs);
  EXPECT_FALSE(none.distances || none.pulls || none.results);
  EXPECT_TRUE(inputs.Sectors == model.Sectors);

  model.Sectors[2].FloatPct = 11;
  model.Facilities[1].Image = 120;
  // All stages are flagged current before and after, yet none may stay, as the inputs differ from
  // those saved. The true returned tells that they were put back.
  EXPECT_TRUE(model.GiveBackSince(inputs, all));
  EXPECT_EQ(model.Sectors[2].FloatPct, 8);
  EXPECT_EQ(model.Facilities[1].Image, 0);
  const CurrentStages held = Held(model);
  EXPECT_FALSE(held.distances || held.pulls || held.results);

  Model unchanged = WithResults(all);
  // Equal inputs leave nothing to give back, so the answer is false and the before-and-after rule
  // alone decides: the distances stay, while pulls and results go although their flags were on.
  EXPECT_FALSE(unchanged.GiveBackSince(unchanged.Inputs(), {true, false, false}));
  const CurrentStages kept = Held(unchanged);
  EXPECT_EQ(std::tuple(kept.distances, kept.pulls, kept.results), std::tuple(true, false, false));
}

}  // namespace
}  // namespace tarvo
