// The widths that text cells take from the records' field lists: those of the files, as the files lay them out.
#include "engine/model/record_fields.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(TextWidth, IsWhatTheFileKeepsOfEachText) {
  // A pointer to member cannot reach a string nested inside Extra, so this builds a function that
  // takes the record and returns a reference to the chosen string. TextWidth accepts either form.
  const auto extra = [](QString FacilityExtra::*field) {
    return [field](StoredFacility& f) -> QString& { return f.Extra.*field; };
  };
  // The widths are worked out while the table is being built, so each row already pairs the answer
  // with the number expected. Items[3] stands for one entry of its array: 64 is the width of that
  // entry, not of the whole array.
  const struct {
    const char* text;
    int width, expected;
  } cases[] = {
      {"name", TextWidth<StoredFacility>(&Facility::Name), 16},
      {"cross street", TextWidth<StoredFacility>(&Facility::XStreet), 32},
      {"hours", TextWidth<StoredFacility>(&Facility::Hours), 32},
      {"comment", TextWidth<StoredFacility>(&Facility::Comment), 8},
      {"IPA rank", TextWidth<StoredFacility>(&Facility::IpaRank), 6},
      {"address", TextWidth<StoredFacility>(extra(&FacilityExtra::Address)), 30},
      {"city", TextWidth<StoredFacility>(extra(&FacilityExtra::City)), 25},
      {"state", TextWidth<StoredFacility>(extra(&FacilityExtra::State)), 2},
      {"chain", TextWidth<StoredFacility>(extra(&FacilityExtra::Chain)), 16},
      {"facil type", TextWidth<StoredFacility>(extra(&FacilityExtra::FacType)), 5},
      {"loc type", TextWidth<StoredFacility>(extra(&FacilityExtra::LocType)), 5},
      {"QZC_ID", TextWidth<StoredFacility>(extra(&FacilityExtra::QzcId)), 10},
      {"sector comment", TextWidth<Sector>(&Sector::Comment), 20},
      {"segment", TextWidth<Sector>(&Sector::Lifestyle), 2},
      {"barrier comment", TextWidth<Barrier>(&Barrier::Comment), 32},
      {"site item", TextWidth<SiteEvaluation>([](SiteEvaluation& s) -> QString& { return s.Items[3]; }), 64},
      {"site analysis", TextWidth<SiteEvaluation>(&SiteEvaluation::Analysis), 1000},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the streamed text tells which row failed.
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(width, expected) << text;
}

}  // namespace
}  // namespace tarvo
