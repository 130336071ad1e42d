/*
 * Turns the typed texts of a site search into a SiteSearch, with distances in miles, or names the
 * first entry at fault. CheckSiteSearch makes one EntryCheck and runs its steps in a fixed order,
 * each writing to the same search_; a refusal ends the run and the partly filled search is
 * dropped. The caller asks NeedsWeightsFile beforehand and passes in the weights it has read.
 * ReferenceChains stands apart and lists the chains to choose from, with their averages.
 */
#include "engine/analysis/site_search_entries.h"

#include "engine/analysis/chains.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/typed_facility.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/designation.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

using Entries = SiteSearchEntries;
using Field = QString Entries::*;
using Refused = std::optional<SiteSearchRefusal>;

// No entry has a use for more than 32 bits, and what is calculated from such numbers stays finite.
// The entries describe the search; the facilities that it transfers pass the door in TransferSites.
std::optional<double> TypedNumber(const QString& text) { return ParseInt32(text) ? ParseNumber(text) : std::nullopt; }

// How one entry is read. Without ifBlank, an empty entry is parsed like other text. The number is
// multiplied by the factor before allows sees it, so the bounds apply to the scaled value.
struct NumberRule {
  QString notANumber;
  std::optional<float> ifBlank;
  float factor = 1;
  std::function<bool(float)> allows = [](float) { return true; };
  QString notAllowed;
};

// Both ends are admitted. The bounds are copied into the lambda, which outlives this call.
auto Between(float low, float high) {
  return [=](float value) { return value >= low && value <= high; };
}

// A bound as a limit is written, with no zero before the point: ".1", "999,999".
QString LimitWords(float bound) {
  const QString text = LimitText(DecimalValue(bound));
  return text.startsWith("0.") ? text.sliced(1) : text;
}

// "The draw must be between 0 and 999,999": the bounds allowed, in words that `words` makes of them.
NumberRule RangeRule(const QString& name, float low, float high, QString (*words)(float) = LimitWords) {
  const QString range = words(low) + " and " + words(high);
  return {.notANumber = "The " + name + " must be a number between " + range,
          .allows = Between(low, high),
          .notAllowed = "The " + name + " must be between " + range};
}

// Each step fills in its part of the search, or refuses.
class EntryCheck {
 public:
  // All arguments are held by reference, so the object must not outlive the call it is made for.
  EntryCheck(const Model& model, const Entries& entries, const std::optional<SegmentWeights>& fileWeights,
             Feedback& feedback)
      : model_(model), header_(model.ModelHdr), entries_(entries), fileWeights_(fileWeights), feedback_(feedback) {}

  std::expected<SiteSearch, SiteSearchRefusal> Run() {
    using C = EntryCheck;
    // The order decides which of several bad entries the user hears about. Distances must stay
    // ahead of ExclusionGroup, which tests the distance just read.
    for (const auto step : {&C::Weights, &C::Spacing, &C::Draw, &C::Image, &C::Curve, &C::Radius, &C::Size,
                            &C::Numbering, &C::Addends, &C::Distances, &C::ExclusionGroup}) {
      if (const Refused refusal = (this->*step)()) return std::unexpected(*refusal);
    }
    return search_;
  }

 private:
  static Refused Refuse(Field field, const QString& text) { return SiteSearchRefusal{field, text}; }

  // With a factor of 0.5, a typed 4 is stored and tested as 2. The value is written even when the
  // range then refuses it, which has no effect because Run returns no search in that case.
  Refused Read(Field field, float& value, const NumberRule& rule) const {
    const QString& text = entries_.*field;
    const auto number = rule.ifBlank && text.trimmed().isEmpty() ? *rule.ifBlank : TypedNumber(text);
    if (!number) return Refuse(field, rule.notANumber);
    value = *number * rule.factor;
    return rule.allows(value) ? Refused() : Refuse(field, rule.notAllowed);
  }

  Refused Weights() {
    constexpr Field field = &Entries::weightsFacility;
    const QString needed = "When lifestyle mode is on you must have lifestyle numbers ";
    // Weights come from the file or from a named facility. With weighting off neither branch runs,
    // and the search keeps its neutral weights.
    if (NeedsWeightsFile(model_, entries_)) {
      // Weights with a 0 at index 1 are treated as if no file had been given.
      if (!fileWeights_ || (*fileWeights_)[1] == 0) return Refuse(field, needed + "to run this report");
      search_.MultiLocWeights = *fileWeights_;
    } else if (SegmentScheme(header_).WeightingOn()) {
      // A lookup of the facility whose weights the new ones take.
      if (!ParseNumber(entries_.*field)) return Refuse(field, needed + "for the new facilities");
      // The entry was tested as a number first, so that other text gets the message about
      // lifestyle numbers and not the one about a facility that can't be found.
      const auto fac = TypedFacility(model_, entries_.*field);
      if (!fac) return Refuse(field, "Can't find lifestyle weight facility " + entries_.*field);
      search_.MultiLocWeights = model_.Facilities[*fac].LifestyleWeights;
    }
    return {};
  }

  Refused Spacing() {
    NumberRule rule = RangeRule("spacing distance", 0.1f, 10);
    // The factor turns the model's unit into miles.
    rule.factor = header_.DistFactor;
    return Read(&Entries::spacing, search_.MultiLocSpacing, rule);
  }

  Refused Draw() {
    NumberRule rule = RangeRule("draw", 0, 999999);
    // A blank draw is allowed and means 0, with which the search gives no figure for the whole
    // store.
    rule.ifBlank = 0;
    return Read(&Entries::draw, search_.MultiLocDraw, rule);
  }

  Refused Image() {
    // With a chain the fixed image stays 0 and its entry is ignored. Whether the chain has open
    // stores comes out only in SearchSites.
    search_.MultiLocImage.chain = entries_.imageChain;
    if (entries_.imageChain) return {};
    return Read(&Entries::image, search_.MultiLocImage.fixed,
                RangeRule("image", header_.LowImage, header_.HiImage, ShortText));
  }

  Refused Curve() {
    // Goes as Image does, but the limits are constants where the image's come from the model's
    // header.
    search_.MultiLocCurve.chain = entries_.curveChain;
    if (entries_.curveChain) return {};
    return Read(&Entries::curve, search_.MultiLocCurve.fixed,
                RangeRule("curve", kLowestCurve, kHighestCurve, ShortText));
  }

  Refused Radius() {
    // Both ends are shut out, so 0 and 100 are refused, unlike the ends of a RangeRule.
    return Read(&Entries::radius, search_.MultiLocRadius,
                {.notANumber = "The radius must be a number greater than 0 and less than 100",
                 .allows = [](float radius) { return radius > 0 && radius < 100; },
                 .notAllowed = "The radius must be be greater than 0 and less than 100"});
  }

  Refused Size() {
    return Read(&Entries::size, search_.MultiLocSize,
                {.notANumber = "The size must be a number greater than 0 ",
                 .allows = [](float size) { return size > 0; },
                 .notAllowed = "The size must be greater than zero "});
  }

  // A whole number of the search, which a fraction typed is rounded to, half to even, as the search has always taken
  // it: the rounding is named.
  void NameRounding(const QString& name, double typed, double taken) const {
    // Silent unless rounding changed the number: 10 passes without a word, 10.4 is reported as
    // taken as 10.
    if (typed == taken) return;
    feedback_.Message("The " + name + " is a whole number: " + ShortText(typed) + " is taken as " + ShortText(taken) +
                      ".");
  }

  // Without a transfer the start number only numbers the report's rows, and may be left out.
  Refused Numbering() {
    const auto typedStart = ParseNumber(entries_.startNumber);
    // A blank or unreadable start number leaves the search its default start key.
    if (!entries_.transfer && !typedStart) return {};
    // Without a transfer a maximum of 1 makes the last number equal the start, so only one key is
    // checked.
    const auto maximum = entries_.transfer ? ParseInt16(entries_.maxTransfer) : 1;
    if (!maximum) return Refuse(&Entries::maxTransfer, "The maximum must be numeric");

    // The rows are numbered in whole numbers; the keys of the sites transferred pass the door in TransferSites.
    const double start = RoundEven(typedStart.value_or(0));
    // Both ends must fit in 32 bits once multiplied by 100. A start of 1000 with a maximum of 10
    // gives 1009 as the last number, and 100000 and 100900 as the two products.
    const double last = start + *maximum - 1;
    const auto startKey = RoundToInt32(start * 100);
    if (!typedStart || !startKey || !RoundToInt32(last * 100)) {
      return Refuse(&Entries::startNumber, "The start facility # must be a number");
    }
    // Roundings are reported only after the numbers have passed, so a refusal in this step is not
    // preceded by messages about them.
    if (entries_.transfer)
      NameRounding("maximum # of test sites to transfer", *ParseNumber(entries_.maxTransfer), *maximum);
    NameRounding("start facility #", *typedStart, start);
    search_.MultiLocStartKey = *startKey;
    if (!entries_.transfer) return {};

    search_.MultiLocMaxTransfer = *maximum;
    // TransferKeysTaken reads the start key and the maximum from search_, so both have to be
    // written before this call.
    search_.MultiLocAutoTransfer = !TransferKeysTaken(model_, search_);
    if (!search_.MultiLocAutoTransfer) {
      feedback_.Message("There are already facilities with map keys " + ShortText(start) + " to " + ShortText(last) +
                        ".  Auto transfer is canceled.");
    }
    return {};
  }

  Refused Addends() {
    // Blank addends count as 0. They are read with or without a chain, so an unreadable one is
    // refused even beside a fixed curve or image. The image's addend is read only once the curve's
    // has passed.
    return Read(&Entries::curveAddend, search_.MultiLocCurve.addend, {"Error - Non numeric curve addend", 0})
        .or_else([this] {
          return Read(&Entries::imageAddend, search_.MultiLocImage.addend, {"Error - Non numeric image addend", 0});
        });
  }

  Refused Distances() {
    const auto readMiles = [this](Field field, float& miles, const QString& notANumber) {
      // No range is set, so whatever number the entry holds is taken and converted to miles.
      return Read(field, miles, {.notANumber = notANumber, .factor = header_.DistFactor});
    };
    return readMiles(&Entries::border, search_.MultiLocBorderDist, "Error - Non numeric border exclusion distance")
        .or_else([&] {
          return readMiles(&Entries::exclusionDistance, search_.MultiLocExclDist, "Error - Non numeric distance");
        });
  }

  Refused ExclusionGroup() {
    constexpr Field field = &Entries::exclusionGroup;
    const QString& group = entries_.*field;
    // Distance and group go together: one without the other is refused, and with neither there is
    // nothing to add.
    if (search_.MultiLocExclDist == 0) {
      if (group.trimmed().isEmpty()) return {};
      return Refuse(field, "Groups are not used if the exclusion distance is zero");
    }
    if (group.isEmpty()) {
      return Refuse(field, "Error - the exclusion distance is not used if there is not facility group");
    }
    const Expansion members = GroupMembers(model_, GroupKind::Facilities, group, Ampersand::Omitted);
    if (!members) {
      // The error carries only its text, so a malformed group is recognised by comparing that text
      // with the message for one. Only then is a retry offered.
      const bool malformed = members.error() == InvalidDesignationText(group, GroupKind::Facilities);
      return SiteSearchRefusal{field, members.error(), malformed};
    }
    search_.exclusionGroup = *members;
    return {};
  }

  const Model& model_;
  const ModelHeader& header_;
  const Entries& entries_;
  const std::optional<SegmentWeights>& fileWeights_;
  Feedback& feedback_;
  // Starts from the defaults of SiteSearch, which stay wherever a step writes nothing.
  SiteSearch search_;
};

}  // namespace

// Compared as text: a 0 with spaces around it asks for a file, while 00 or 0.0 does not and goes
// to the facility lookup in Weights.
bool NeedsWeightsFile(const Model& model, const Entries& entries) {
  return SegmentScheme(model.ModelHdr).WeightingOn() && entries.weightsFacility.trimmed() == "0";
}

std::expected<SiteSearch, SiteSearchRefusal> CheckSiteSearch(const Model& model, const Entries& entries,
                                                             const std::optional<SegmentWeights>& fileWeights,
                                                             Feedback& feedback) {
  return EntryCheck(model, entries, fileWeights, feedback).Run();
}

std::vector<ReferenceChain> ReferenceChains(const Model& model) {
  std::vector<ReferenceChain> chains;
  const ChainTable table = GroupByChain(model, OpenFacilities(model));
  for (const Chain& chain : table.Chains) {
    float curves = 0, images = 0;
    for (const int fac : chain.Facilities) {
      curves += model.Facilities[fac].Curve;
      images += model.Facilities[fac].Image;
    }
    // Plain means in which each store counts once: curves of 40 and 50 give 45. The division
    // relies on every chain in the table having at least one store.
    chains.push_back({chain.Name, chain.Count(), curves / chain.Count(), images / chain.Count()});
  }
  return chains;
}

}  // namespace tarvo
