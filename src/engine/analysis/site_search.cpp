/*
 * Tries one fictional facility at each place the search box yields and ranks the places by the
 * volume it would draw. SearchSites settles through ParameterSource where curve and image come
 * from, drops places too near the exclusion group, has SiteTrials work out the volumes on several
 * workers, and sorts the result. TransferSites is a separate, later step that turns the head of
 * that list into closed facilities, so it relies on the order SearchSites leaves. The search only
 * reads the model; the transfer changes it, and only after its last check has passed.
 */
#include "engine/analysis/site_search.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/analysis/chains.h"
#include "engine/analysis/search_box.h"
#include "engine/analysis/selections.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/row_workers.h"
#include "engine/calc/market.h"
#include "engine/calc/pulls.h"
#include "engine/calc/router.h"
#include "engine/model/field_door.h"

namespace tarvo {
namespace {

// An exclusive bound: a site whose curve comes to 100 or more is not transferred.
constexpr float kCurveLimit = 100;

float MilesTo(const Model& model, int fac, MapPoint site) {
  return MilesBetween(model.ModelHdr, LocationOf(model.Facilities[fac]), site);
}

// Gives the fictional facility its curve or its image, site by site.
class ParameterSource {
 public:
  // The model and the parameter are held by reference, so they must outlive this object. The
  // chain's open stores are gathered once here, which leaves At with only the distances to measure
  // for each site.
  ParameterSource(const Model& model, const SiteParameter& parameter, float Facility::*field)
      : model_(model), parameter_(parameter), field_(field) {
    if (!parameter.chain) return;
    for (const int fac : OpenFacilities(model)) {
      if (ChainName(model.Facilities[fac]).toUpper() == Chain()) stores_.push_back(fac);
    }
  }

  QString Chain() const { return parameter_.chain.value_or(QString()).trimmed().toUpper(); }
  // A fixed parameter has no stores either, so the chain has to be tested as well.
  bool ChainIsMissing() const { return parameter_.chain && stores_.empty(); }

  // Of equally close stores the last is taken.
  TestSite::Parameter At(MapPoint site) const {
    // Without a chain the loop has nothing to do, and the fixed value stands with reference 0.
    // With stores at 3, 2 and 2 miles the infinite start lets the first in and the third ends up
    // chosen; its curve of 40 with an addend of 5 gives 45.
    TestSite::Parameter result{parameter_.fixed};
    float closest = std::numeric_limits<float>::infinity();
    for (const int fac : stores_) {
      const float miles = MilesTo(model_, fac, site);
      if (miles > closest) continue;
      closest = miles;
      result = {model_.Facilities[fac].*field_ + parameter_.addend, fac};
    }
    return result;
  }

 private:
  const Model& model_;
  const SiteParameter& parameter_;
  float Facility::*field_;
  Members stores_;
};

// The fictional facility would be the last in each sector's sum of pulls, so adding its pull to the sums as they
// stand gives just the numbers of a full calculation. Sites are tried on workers, each with rows of its own.
class SiteTrials {
 public:
  SiteTrials(const Model& model, const SiteSearch& search, int workers)
      : model_(model),
        router_(model),
        calculator_(model),
        source_{.size = search.MultiLocSize, .radius = search.MultiLocRadius, .weights = search.MultiLocWeights},
        rows_(workers, Rows(model.NumSec())) {}

  // Each worker must pass its own slot, since every call overwrites the rows of that slot. The
  // order of the calls is fixed: the router takes the reaches, and Fill works from the distances
  // that the router leaves.
  float VolumeAt(const TestSite& site, int slot) {
    PullSource source = source_;
    source.curve = site.curve.value;
    source.image = site.image.value;
    Rows& rows = rows_[slot];
    calculator_.FillReaches(source, rows.reaches);
    router_.DistancesTo(site.location, rows.distances, rows.reaches);
    calculator_.Fill(source, rows.distances, rows.pulls);
    return TrialVolume(model_, rows.pulls);
  }

 private:
  struct Rows {
    explicit Rows(int sectors) : reaches(sectors), distances(sectors), pulls(sectors) {}
    std::vector<float> reaches, distances, pulls;
  };

  const Model& model_;
  Router router_;
  PullCalculator calculator_;
  PullSource source_;
  std::vector<Rows> rows_;  // For each worker.
};

bool IsExcluded(const Model& model, const SiteSearch& search, MapPoint site) {
  // With a distance of 2 miles, a site 1.9 miles from a member is out and one at exactly 2 stays.
  // An empty group excludes nothing.
  return std::ranges::any_of(search.exclusionGroup,
                             [&](int fac) { return MilesTo(model, fac, site) < search.MultiLocExclDist; });
}

// A figure as the report shows it, which the test site's facility takes.
float AsShown(double value, int decimals) { return ParseSingle(FixedText(value, decimals)).value_or(0); }

float AsShown(const TestSite::Parameter& parameter, int decimals) {
  // A fixed value is kept as it stands; only one taken from a store, addend included, is rounded.
  // A curve of 45.3 from a store becomes 45.
  return parameter.reference == 0 ? parameter.value : AsShown(DecimalValue(parameter.value), decimals);
}

Facility FacilityAt(const TestSite& site, MapKey key, const SiteSearch& search, const ModelHeader& header) {
  Facility facility{.Key = key,
                    .Name = "Test Site",
                    .Long = AsShown(site.location.x, kSiteCoordDecimals),
                    .Lat = AsShown(site.location.y, kSiteCoordDecimals),
                    .Closed = true,
                    .Draw = search.MultiLocDraw,
                    .Image = AsShown(site.image, kSiteImageDecimals),
                    .Curve = AsShown(site.curve, kSiteCurveDecimals),
                    .Radius = search.MultiLocRadius,
                    .LifestyleWeights = search.MultiLocWeights};
  // Set apart from the initializer because the model's SizeKey decides at run time which field
  // holds the size.
  facility.*SizeField(header.SizeKey) = ClampToInt32(search.MultiLocSize);  // The door has found it whole.
  return facility;
}

}  // namespace

std::expected<std::vector<TestSite>, SearchRefusal> SearchSites(const Model& model, const SiteSearch& search,
                                                                Feedback& feedback) {
  const ParameterSource curves(model, search.MultiLocCurve, &Facility::Curve);
  const ParameterSource images(model, search.MultiLocImage, &Facility::Image);
  // A chain without open stores would silently leave the fixed value in place, so it is refused
  // before any place is looked for.
  for (const ParameterSource* source : {&curves, &images}) {
    if (!source->ChainIsMissing()) continue;
    return std::unexpected(
        SearchRefusal{"Facility chain name " + source->Chain() + " not found", "Facility chain not found"});
  }
  const auto places = SitesInSearchBox(model, search.MultiLocSpacing, search.MultiLocBorderDist);
  if (!places) return std::unexpected(SearchRefusal{places.error()});

  std::vector<TestSite> sites;
  for (const MapPoint place : *places) {
    if (!IsExcluded(model, search, place)) sites.push_back({place, curves.At(place), images.At(place)});
  }
  const LentWorkers workers(std::ssize(sites));
  SiteTrials trials(model, search, workers->Count());
  workers->ForEachRowIn(
      std::ssize(sites),
      [&](int row, int slot) {
        // Rows count from 1, the vector from 0. A worker writes only to the site of its row, and
        // the vector must not grow meanwhile.
        TestSite& site = sites[row - 1];
        site.volume = trials.VolumeAt(site, slot);
        // The draw is a percentage: a volume of 5000 with a draw of 80 makes 6250 for the whole
        // store.
        site.scripts = Ratio(site.volume, search.MultiLocDraw / 100.0);
      },
      [&](int done) { feedback.Progress(QString("Trying test sites  %1/%2").arg(done).arg(sites.size())); });
  std::ranges::stable_sort(sites, std::greater(), &TestSite::volume);
  return sites;
}

bool TransferKeysTaken(const Model& model, const SiteSearch& search) {
  // Widened to 64 bits so that a high start key with a large count does not overflow. A key lying
  // between two of the new ones counts as taken too.
  const qint64 lastKey = search.MultiLocStartKey + qint64{kKeyStep} * (search.MultiLocMaxTransfer - 1);
  return std::ranges::any_of(model.Facilities, [&](const Facility& facility) {
    return facility.Key >= search.MultiLocStartKey && facility.Key <= lastKey;
  });
}

namespace {

// The test sites become facilities of the model: what the entries give each one passes the door as a typed value.
std::optional<QString> TransferRefusal(const Model& model, const SiteSearch& search, int count) {
  const auto refusal = [](const FieldRule& rule, double held) -> std::optional<QString> {
    const auto admitted = Admit(rule, Value(held / rule.scale), WayIn::Typed);
    if (admitted) return std::nullopt;
    return "A test site's " + rule.name + " cannot be kept: " + admitted.error() + "  Auto transfer is canceled.";
  };
  const MapKey lastKey = search.MultiLocStartKey + kKeyStep * (count - 1);
  const double size = search.MultiLocSize;
  // Size, draw and radius are the same for every site and the last key is the highest, so one test
  // of each will do. The chain goes on only while nothing has been refused.
  return refusal(RuleOf<Facility>(&Facility::Key), lastKey)
      .or_else([&] { return refusal(RuleOf<Facility>(SizeField(model.ModelHdr.SizeKey)), size); })
      .or_else([&] { return refusal(RuleOf<Facility>(&Facility::Draw).Unmended(), search.MultiLocDraw); })
      .or_else([&] { return refusal(RuleOf<Facility>(&Facility::Radius), search.MultiLocRadius); });
}

}  // namespace

std::expected<void, QString> TransferSites(Model& model, const SiteSearch& search, const std::vector<TestSite>& sites) {
  const int count = std::min<int>(std::ssize(sites), search.MultiLocMaxTransfer);
  // A maximum of 0 or less ends here as a success, before the count is used as a length.
  if (count <= 0) return {};
  // With 95 facilities and room for 100, ten sites are refused altogether; five are not added.
  if (model.NumFac() + count > model.ModelHdr.MaxFac) {
    return std::unexpected("You must increase the maximum number of facilities to auto tranfer " + ShortText(count) +
                           " test sites");
  }
  const auto usable = [](const TestSite& site) {
    return site.curve.value >= 1 && site.curve.value < kCurveLimit && site.image.value >= 0;
  };
  if (!std::ranges::all_of(std::span(sites).first(count), usable))
    return std::unexpected(
        "An addend takes the curve or image of a test site out of range.  Auto transfer is canceled.");
  if (const auto refusal = TransferRefusal(model, search, count)) return std::unexpected(*refusal);
  for (int rank = 0; rank < count; ++rank)
    model.Facilities.Append(FacilityAt(sites[rank], search.MultiLocStartKey + kKeyStep * rank, search, model.ModelHdr));
  // Sorting can move existing facilities to other indexes, so indexes taken earlier, such as the
  // references in the sites, may no longer match.
  std::ranges::stable_sort(model.Facilities, {}, &Facility::Key);
  model.MarkStale(Stale::Distances);
  return {};
}

}  // namespace tarvo
