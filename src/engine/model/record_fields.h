// The records as they lie in files: one field list each, which serves reading, writing and checking.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/packed.h"
#include "engine/model/header.h"
#include "engine/model/records.h"

namespace tarvo {

// Bytes on disk.
inline constexpr int kHeaderSize = 1024;
inline constexpr int kFacilitySize = 266;
inline constexpr int kFacilityExtraSize = 166;
inline constexpr int kSectorSize = 92;
inline constexpr int kDemographicsSize = 20;
inline constexpr int kBarrierSize = 150;
inline constexpr int kOverrideSize = 12;
inline constexpr int kSisterPairSize = 20;
inline constexpr int kSurveySize = 6012;
inline constexpr int kSiteSize = 2228;

// Characters.
inline constexpr int kSpareLineWidth = 62;
inline constexpr int kHistoryLineWidth = 64;
inline constexpr int kXStreetHeadWidth = 22;
inline constexpr int kXStreetTailWidth = 10;

void Texts(auto& io, auto&& texts, int width) {
  for (auto& text : texts) io.Text(text, width);
}

void Fields(auto& io, Record<ModelHeader> auto& h) {
  auto& file = h.Layout;
  io.Text(h.Signature, 26);
  io(h.Version, h.MaxFac, file.NumFac, file.NumSites, file.FacPos, h.MaxSec, file.NumSec, file.SecPos);
  io(h.MaxBar, file.NumBar, file.BarPos);
  io(h.MaxCurveOvr, file.NumCurveOvr, file.CurveOvrPos);
  io(h.MaxImageOvr, file.NumImageOvr, file.ImageOvrPos);
  io(h.MaxRadiusOvr, file.NumRadiusOvr, file.RadiusOvrPos);
  io(h.MaxCorr, file.NumCorr, file.CorrPos, file.FacGrpPos, file.SecGrpPos, file.GenGrpPos);
  io.Text(h.ProjNumber, 22);
  io.Text(h.StudyLocation, 32);
  io.Text(h.Analyst, 32);
  io.Text(h.ClientDesc, 32);
  io(h.FieldMonth, h.FieldYear, h.CensusYear, h.Pop2Years, h.Pop3Years);
  io(h.DistUnit, h.SizeUnit, h.SizeKey, h.Reserved232, h.DistFactor, h.AreaFactor, h.Reserved242);
  io(h.DefRadius, h.Inflation, h.MapScale, h.MarketMonths, h.HiImage, h.LowImage);
  io.Text(h.ProgDate, 8);
  io.Text(h.SaveDate, 8);
  io(h.LifestyleRows, h.LifestyleCols, h.LifestyleMode, h.NumExtraCols, h.FitTolerance);
  io.Text(h.ProgName, 14);
  io(h.Reserved308, file.SpareLinesPos, file.FacVolPos, file.DistPos, file.HistoryPos, file.DistCurrent);
  io(h.Reserved334, h.NewFacVolMode, h.CoordSystem, h.SavedMktVolume);
  io(h.MaxSister, file.NumSister, file.SisterPos, file.TradeAreaPos);
  io(h.RegionPCE, h.RegionHHSize, h.RegionHHIncome);
  io(h.Release, h.ReportStyle, h.TermMode, h.MaxSites, h.MaxDist, h.Reserved380);
  io.Text(h.MapPath, kPathWidth);
  io(h.Flag464, file.FacExtraPos, h.PriceAdjust, file.SitePos, h.Reserved476, h.PCEOver65, h.MapLayerOn);
  Texts(io, h.MapLayerFile, kPathWidth);
  io(h.MapMarket, file.NumFacGroups, file.NumSecGroups, h.IPAWeight);
  io.Text(h.Tag, 4);
  io(h.Reserved986);
}

// A facility as a file has it: the cross street in two pieces, and negative areas for a closed store.
struct StoredFacility : Facility {
  QString XStreetHead, XStreetTail;
};

void Fields(auto& io, Record<StoredFacility> auto& f) {
  io(f.Key, f.Long, f.Lat, f.SalesArea, f.TotalArea, f.ObsVol, f.Draw, f.Image, f.Curve, f.Radius);
  io.Text(f.Name, kNameWidth);
  io.Text(f.XStreetHead, kXStreetHeadWidth);
  io.Text(f.IpaRank, 6);
  io(f.Parking, f.IntCond, f.Checkouts);
  io.Text(f.Hours, kRemarkWidth);
  io(f.Operation, f.ExtCond, f.OTC, f.HBC, f.Cosmetics, f.RxRating, f.GenMerch);
  io.Text(f.AdjRetail, kRemarkWidth);
  io.Text(f.RxHours, kRemarkWidth);
  io.Text(f.Comment, 8);
  io(f.Pharmacists, f.ScriptCnt, f.AvgScript, f.Seasonal, f.Snack, f.Grocery);
  io.Text(f.XStreetTail, kXStreetTailWidth);
  io(f.Spare1, f.VolumeMode, f.Spare2, f.BalDraw, f.Spare3, f.Spare4, f.ImageRank, f.DriveThru);
}

void Fields(auto& io, Record<FacilityExtra> auto& e) {
  io.Text(e.Address, 30);
  io.Text(e.Quadrant, 2);
  io.Text(e.City, 25);
  io.Text(e.State, 2);
  io.Text(e.Zipcode, 10);
  io.Text(e.Phone, 12);
  io.Text(e.ShopCtr, 25);
  io.Text(e.Supplier, 20);
  io.Text(e.Chain, kNameWidth);
  io.Text(e.FacType, 5);
  io.Text(e.LocType, 5);
  io(e.FacAge, e.RemodYr);
  io.Text(e.QzcId, 10);
}

void Fields(auto& io, Record<Sector> auto& s) {
  io(s.Key, s.Lon, s.Lat, s.BasePop, s.CurPop, s.BasePCE, s.PCE, s.BaseFloat, s.FloatPct, s.Pop2, s.Pop3, s.Area);
  io.Text(s.Comment, 20);
  io(s.PctOther, s.FixFloat, s.PctCollege, s.PctMilitary, s.Tract);
  io(s.Spare1, s.NatFoodProp, s.Spare2, s.Spare3, s.PopLimit, s.Radius);
  io.Text(s.Lifestyle, 2);
  io(s.Spare4);
}

void Fields(auto& io, Record<SectorDemographics> auto& d) {
  io(d.CensusPop, d.PctWhite, d.PctBlack, d.PctAsian, d.PctHispanic, d.AvgHHSize, d.PctUnder18, d.PctOver65);
  io(d.MedHHInc);
}

void Fields(auto& io, Record<SectorExtraValues> auto& values) { io(values); }

void Fields(auto& io, Record<Barrier> auto& b) {
  io(b.Key, b.Lon1, b.Lat1, b.Lon2, b.Lat2, b.SideLon, b.SideLat, b.Weight1, b.Weight2, b.XptLon, b.XptLat, b.NumXpts);
  io.Text(b.Comment, 32);
}

void Fields(auto& io, Record<OverrideEntry> auto& o) { io(o.FacKey, o.SecKey, o.Value); }

// The bars follow all the pairs.
void Fields(auto& io, Record<SisterPair> auto& p) { io(p.Key, p.Fac1, p.Fac2, p.Strength1, p.Strength2); }

// What precedes a survey's entries, of which a file always has the full number.
struct SurveyHead {
  MapKey FacKey = 0;
  std::int16_t SetKind = 0;
  std::int16_t NumEntries = 0;
  float VolNotIncluded = 0;
};

void Fields(auto& io, Record<SurveyHead> auto& s) { io(s.FacKey, s.SetKind, s.NumEntries, s.VolNotIncluded); }

void Fields(auto& io, Record<SurveyEntry> auto& e) { io(e.SecKey, e.DotCount, e.DotValue); }

void Fields(auto& io, Record<SiteEvaluation> auto& s) {
  io.Text(s.SiteId, 8);
  io.Text(s.TrafficYear, 4);
  Texts(io, s.Items, 64);
  io.Text(s.Analysis, 1000);
  io.Text(s.Spare, 64);
}

// Walks a field list, as the reader and the writer do, and notes the width that it gives one text.
class TextWidthProbe {
 public:
  explicit TextWidthProbe(const QString& text) : text_(&text) {}

  void operator()(const auto&...) {}
  void Text(const QString& text, int width) {
    if (&text == text_) width_ = width;
  }
  void OneOrZero(bool) {}

  int Width() const { return width_; }

 private:
  const QString* text_;
  int width_ = 0;
};

// The characters that the field lists keep of the text at `path` in a record of type `Stored`: 0 where they keep no
// such text. A text cell takes its width from here, so that it holds what a saved file reads back.
template <class Stored>
int TextWidth(auto path) {
  Stored probe{};
  const QString& text = std::invoke(path, probe);
  TextWidthProbe io(text);
  Fields(io, probe);
  if constexpr (std::is_same_v<Stored, StoredFacility>) {
    Fields(io, probe.Extra);
    // The cross street is laid out in two pieces, the head and the tail.
    if (&text == &probe.XStreet) return kXStreetHeadWidth + kXStreetTailWidth;
  }
  return io.Width();
}

}  // namespace tarvo
