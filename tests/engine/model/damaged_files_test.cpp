/*
 * Damages model files on purpose and checks that the reader either refuses them with one message
 * or returns a model that can be calculated and saved. The first tests change chosen fields of a
 * sample town through FileBytes, whose setters can be chained, and compare the exact messages and
 * repaired values. Others encode small markets to control what a section holds. The last two leave
 * the damage to Garble, which hands each damaged file to a callback, and check rules that must
 * hold whatever was hit. Many tests save a repaired model again, because a repair has to survive
 * the next read.
 */
#include <cmath>

#include "engine/base/number_text.h"
#include "engine/calc/market.h"
#include "engine/model/header_file.h"
#include "engine/model/lifestyle.h"
#include "engine/model/signature.h"
#include "file_bytes.h"
#include "support/engine/market.h"
#include "support/engine/mutator.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

const QString kAdvice = "  Make sure you have opened a tarvo model file.";

// The expectations do not stop the test, so value(0), which gives an empty text for an empty list,
// keeps a missing message from crashing it.
QString Refusal(const FileBytes& file) {
  RecordedFeedback feedback;
  EXPECT_FALSE(file.Read(feedback));
  EXPECT_EQ(feedback.messages.size(), 1);
  return feedback.messages.value(0);
}

// The town with every section, cut down so that thousands of reads take no time.
FileBytes Village(const QString& sample) {
  Model model = SampleModel(sample);
  model.Facilities.Resize(4);
  model.Sectors.Resize(6);
  model.CorrelationSets.Resize(1);
  // The pair is rebuilt from facilities that are still there, since the sample's own pairs may
  // name some that were cut. The volumes and the distance matrix below are likewise brought to the
  // new size of 4 facilities and 6 sectors.
  model.SisterPairs = {{100, model.Facilities[1].Key, model.Facilities[2].Key}};
  model.FacVolume.Resize(4);
  model.DistanceMatrix = Matrix(4, 6);
  model.ModelComputed = model.DistancesComputed = true;
  return {EncodeModel(model)};
}

TEST(DamagedFiles, AnUnknownRecordSizeIsRefused) {
  // Each entry holds the header field with the section's position, the name as the message spells
  // it, and the one record size that is accepted.
  const std::tuple<int, QString, int> sections[] = {{at::FacPos, "facilty", 266},
                                                    {at::SecPos, "sector", 92},
                                                    {at::BarPos, "barrier", 150},
                                                    {at::CurveOvrPos, "Curve override", 12},
                                                    {at::ImageOvrPos, "image override", 12},
                                                    {at::RadiusOvrPos, "radius override", 12},
                                                    {at::SisterPos, "sister pairs", 20},
                                                    {at::CorrPos, "correlation", 6012},
                                                    {at::FacGrpPos, "facility group", 500},
                                                    {at::SecGrpPos, "Sector group", 500},
                                                    {at::TradeAreaPos, "trade area", 20},
                                                    {at::SitePos, "site", 2228}};
  for (const auto& [field, name, size] : sections) {
    // A fresh town for each section, so that each file has a single fault. The section starts with
    // its record size, which is why the 88 is written at the position the header gives.
    auto file = FileBytes::Town();
    EXPECT_EQ(Refusal(file.SetShort(file.Long(field), 88)),
              QString("%1 structure size is 88 - only %2 is recognized.").arg(name).arg(size) + kAdvice);
  }
}

TEST(DamagedFiles, WildCountsAndPositionsAreRefusedWithOneMessage) {
  auto town = FileBytes::Town();
  town.SetSingle(at::LowImage, 0);  // Would be warned about, were the file usable.
  // Each entry is an offset, the count to write there and part of the expected message. Records
  // gives the start of a section's first record, so the last two change a count inside the first
  // barrier and the first correlation set.
  const std::tuple<int, int, QString> counts[] = {
      {at::NumFac, -1, "number of facilities is -1"},
      {at::MaxSec, 299, "300 sectors but room for 299"},
      {at::MaxFac, 0, "no room"},
      {at::MaxBar, 0, "barriers but room for 0"},
      {at::NumSites, -2, "number of sites is -2"},
      {at::NumFacGroups, 51, "51 facility groups but room for 50"},
      {town.Records(at::BarPos) + 116, 11, "11 crosspoints"},
      {town.Records(at::CorrPos) + 6, 501, "501 entries"},
  };
  // The damage is done to a copy, or the faults would add up from case to case.
  for (const auto& [offset, value, fault] : counts) {
    EXPECT_THAT(Refusal(FileBytes(town).SetShort(offset, value)), HasText(fault));
  }
  for (const int field : {at::FacPos, at::HistoryPos, at::DistPos, at::TradeAreaPos}) {
    // Position 12 lies inside the header and 1 << 30 far beyond the end of the file, so both ends
    // of the range are tried.
    for (const int position : {12, 1 << 30})
      EXPECT_THAT(Refusal(FileBytes(town).SetLong(field, position)), HasText(kAdvice));
  }
}

TEST(DamagedFiles, HugeMaximaTakeNoMemory) {
  // These are the largest 16-bit values. Tables sized by them would need over a billion distances,
  // so the reader must go by what the file holds, here 40 facilities.
  const Model model = FileBytes::Town().SetShort(at::MaxFac, 32767).SetShort(at::MaxSec, 32767).Read();
  EXPECT_EQ(model.NumFac(), 40);
  EXPECT_EQ(model.DistanceMatrix.Rows(), 0);
}

TEST(DamagedFiles, AFileCutAnywhereIsRefused) {
  const FileBytes whole = Village("town.bal");
  const int tradeArea = whole.Long(at::TradeAreaPos);
  // Steps of 37 bytes put the cuts at odd and even offsets and in the middle of fields, while
  // keeping the number of reads small.
  for (int size = 0; size < whole.bytes.size(); size += 37) {
    // A file that ends where the trade area section starts, or within its first 4 bytes, can pass
    // for one saved without that section, so no refusal is demanded there.
    const bool looksMerelyOld = size >= tradeArea && size < tradeArea + 4;
    if (!looksMerelyOld) Refusal({whole.bytes.first(size)});
  }
  // The loop can step over the last byte, so losing just that one is tried separately.
  Refusal({whole.bytes.chopped(1)});
}

TEST(DamagedFiles, HeaderFaultsAreRepairedWithAWarning) {
  auto file = FileBytes::Town();
  // Offset 8 is column 9 of the signature, so this text puts no B or T in columns 9, 10 or 13. The
  // weight of 99 is only warned about and stays as it is, unlike the image and the tolerance.
  file.SetText(8, "LX :x").SetSingle(at::LowImage, 0).SetSingle(at::FitTolerance, -1).SetShort(at::IPAWeight, 99);
  // Months are stored from 0 to 11, so 12 is out of range and becomes 0, which the message calls
  // 1. The 12 for the later population year has already become 3 when the pair is judged, hence
  // "10 and 3" in the message; 10 is not below 3, so the pair becomes 1 and 3.
  file.SetShort(at::FieldMonth, 12).SetShort(at::Pop2Years, 10).SetShort(at::Pop3Years, 12);
  RecordedFeedback feedback;
  const ModelHeader header = file.Read(feedback).value().ModelHdr;
  EXPECT_THAT(feedback.messages,
              ElementsAre(" There is not a B or T in col 9, 10 or 13 - assuming balance mode",
                          "Zero image is not allowed.  It is being set to 1. ",
                          "A tolerance of -1 is not allowed.  A default of .005 is being substituted. ",
                          "Image Performance Alignment variables (Proj Info tab) do not add to 100 - Warning",
                          "Field date month is not between 1 and 12. It is being set to 1.",
                          "Population dates of 10 and 3 are invalid and being changed to 1 &3"));
  EXPECT_EQ(std::tuple(header.Version, header.LowImage, header.FitTolerance, header.IPAWeight[1]),
            std::tuple(0, 1, 0.005f, 99));
  EXPECT_EQ(std::tuple(header.FieldMonth, header.Pop2Years, header.Pop3Years), std::tuple(0, 1, 3));
}

// What the header file refuses, a model's header is repaired from, by the same rules and in their words; the header
// then saves as the defaults of the installation.
TEST(DamagedFiles, HeaderValuesThatAHeaderFileRefusesAreRepairedWithAMessage) {
  // The member pointer lets one loop check different header fields. The reason is the middle part
  // of the message, which the loop completes with the repaired value.
  struct Case {
    int offset;
    float value;
    float ModelHeader::*field;
    float repaired;
    QString reason;
  };
  // NAN is first set to 0 and then judged as 0, so its reason reads like that of a plain 0. The
  // limit of 15 is positive but below the town's lower limit of 20, and it is replaced by 400
  // rather than raised to 20.
  const Case cases[] = {
      {at::DefRadius, 0, &ModelHeader::DefRadius, 1, "its default radius is 0, and it must be above 0"},
      {at::DefRadius, -3, &ModelHeader::DefRadius, 1, "its default radius is -3, and it must be above 0"},
      {at::HiImage, 0, &ModelHeader::HiImage, 400, "its upper image limit is 0, and it must be above 0"},
      {at::HiImage, NAN, &ModelHeader::HiImage, 400, "its upper image limit is 0, and it must be above 0"},
      {at::HiImage, 15, &ModelHeader::HiImage, 400, "the upper image limit, 15, may not be below the lower, 20"},
      {at::MapScale, -2, &ModelHeader::MapScale, 1, "its map scale is -2, and it must be at least 0"},
  };
  for (const auto& [offset, value, field, repaired, reason] : cases) {
    auto file = FileBytes::Town();
    RecordedFeedback feedback;
    const Model model = file.SetSingle(offset, value).Read(feedback).value();
    const QString repair = "The header of this model cannot be kept as it is: " + reason + ".  It is being set to " +
                           ShortText(repaired) + ".";
    // Contains, not ElementsAre, because a value that is not a number can bring a message of its
    // own besides the repair.
    EXPECT_THAT(feedback.messages, testing::Contains(repair)) << reason.toStdString();
    EXPECT_EQ(model.ModelHdr.*field, repaired) << reason.toStdString();
    // The repaired header is put where the installation keeps its defaults. Both checks below must
    // then find nothing to object to; "(done)" is what RefusalOf gives when there is no refusal.
    Installation installation{.SysFilePath = "absent/Tarvo.sys", .SysHeader = model.ModelHdr};
    EXPECT_THAT(AdoptDefaults(installation, model.ModelHdr), testing::IsEmpty());
    EXPECT_EQ(RefusalOf(CheckHeaderFile(installation)), "(done)") << reason.toStdString();
  }

  // Above the usual upper limit, the lower one is kept and the upper raised to it.
  RecordedFeedback feedback;
  auto file = FileBytes::Town();
  const ModelHeader header = file.SetSingle(at::LowImage, 500).Read(feedback).value().ModelHdr;
  // Lowering the lower limit to 400 would also end the conflict, but would lose the value that the
  // file holds.
  EXPECT_EQ(std::pair(header.LowImage, header.HiImage), std::pair(500.0f, 500.0f));
  EXPECT_THAT(feedback.messages, ElementsAre("The header of this model cannot be kept as it is: the upper image limit, "
                                             "400, may not be below the lower, 500.  It is being set to 500."));
}

// A reader changes only what would give a plainly wrong result. What computes soundly is kept, though its field on
// the header page takes less where it is typed, and the header file keeps it too.
TEST(DamagedFiles, HeaderValuesThatComputeSoundlyAreKeptAsTheFileHasThem) {
  const struct {
    int offset;
    float value;
    float ModelHeader::*field;
  } cases[] = {
      {at::DefRadius, 150, &ModelHeader::DefRadius},
      {at::DefRadius, 0.05f, &ModelHeader::DefRadius},
      {at::RegionPCE, -5, &ModelHeader::RegionPCE},
      {at::RegionPCE, 0.5f, &ModelHeader::RegionPCE},
  };
  for (const auto& [offset, value, field] : cases) {
    SCOPED_TRACE(value);
    RecordedFeedback feedback;
    const Model model = FileBytes::Town().SetSingle(offset, value).Read(feedback).value();
    // Not even a warning is allowed here; a message would suggest that the value had been changed.
    EXPECT_THAT(feedback.messages, testing::IsEmpty());
    // Exact comparison is right even for 0.05f, since the same single is written to the file and
    // read back.
    EXPECT_EQ(model.ModelHdr.*field, value);
    Installation installation{.SysFilePath = "absent/Tarvo.sys", .SysHeader = model.ModelHdr};
    EXPECT_THAT(AdoptDefaults(installation, model.ModelHdr), testing::IsEmpty());
    EXPECT_EQ(RefusalOf(CheckHeaderFile(installation)), "(done)");
  }
}

TEST(DamagedFiles, UnitFactorsAndRangesAreRepairedSilently) {
  auto file = FileBytes::Town();
  // Four values outside their ranges, or in conflict with the coordinates, in one file: each is
  // put right by itself.
  file.SetShort(at::DistUnit, 0).SetShort(at::SizeUnit, 7).SetShort(at::MaxDist, 4).SetShort(at::PriceAdjust, 9);
  const ModelHeader header = file.Read().ModelHdr;
  // The two distance factors belong together, as 0.625 is 1 / 1.6. 10.76391 is the number of
  // square feet in a square metre, matching the unit that 7 is turned into.
  EXPECT_EQ(std::tuple(header.DistFactor, header.MapScale, header.AreaFactor), std::tuple(0.625f, 1.6f, 10.76391f));
  EXPECT_EQ(header.SizeUnit, AreaUnit::SquareMetres);
  EXPECT_EQ(std::tuple(header.MaxDist, header.PriceAdjust), std::tuple(0, 100));
}

// A map scale of 0, which earlier builds kept, would make every distance 0: it is read as 1, and the reader says so,
// for a damaged one too, which is first set to 0.
TEST(DamagedFiles, AMapScaleOfZeroIsReadAsOneAndSaid) {
  for (const float scale : {0.0f, NAN}) {
    RecordedFeedback feedback;
    const Model model = FileBytes::Town().SetSingle(at::MapScale, scale).Read(feedback).value();
    EXPECT_EQ(model.ModelHdr.MapScale, 1);
    EXPECT_THAT(feedback.messages,
                testing::Contains("The header of this model cannot be kept as it is: its map scale 0 is taken as 1."))
        << scale;
  }
  // Kilometres on latitude and longitude set the scale, whatever the file holds.
  RecordedFeedback feedback;
  // The scale becomes 1.6 from the unit, so the stored 0 never matters and must not be mentioned.
  const Model model = FileBytes::Town().SetSingle(at::MapScale, 0).SetShort(at::DistUnit, 0).Read(feedback).value();
  EXPECT_EQ(model.ModelHdr.MapScale, 1.6f);
  EXPECT_THAT(feedback.messages, testing::Not(testing::Contains(HasText("map scale"))));
}

TEST(DamagedFiles, RecordFaultsAreWarnedAboutOnce) {
  auto file = FileBytes::Town();
  // Skips the town's one site record of 2228 bytes, after which the lifestyle weights follow as
  // 16-bit numbers.
  const int weights = file.Records(at::SitePos) + 2228;
  // Entry 10, counted from 0, is weight 11 of facility 1, which the message calls B3. The 0
  // further on is out of range too, but only the first bad weight is named. The last change gives
  // the first sister pair a key that no facility has.
  file.SetShort(weights + 2 * 10, 400).SetShort(weights + 2 * 200, 0).SetLong(file.Records(at::SisterPos) + 4, 99999);
  // One fault in a sector and one in a facility are counted together in a single message, "2 in
  // all".
  file.SetSingle(file.Records(at::SecPos) + 20, NAN).SetSingle(file.Records(at::FacPos) + 28, INFINITY);
  RecordedFeedback feedback;
  const Model model = file.Read(feedback).value();
  EXPECT_THAT(feedback.messages,
              ElementsAre("Sister Pair 1 has an invalid facility. Please correct immediately",
                          "Lifestyle weight B3 for facility 1 is out of range (1-300).  Check all the facility "
                          "lifestyle weights before continuing.",
                          HasText("set to 0 (2 in all)")));
  // A weight out of range is kept for the user to correct, while numbers that are not finite
  // become 0, because they would spread through the calculation.
  EXPECT_EQ(model.Facilities[1].LifestyleWeights[11], 400);
  EXPECT_EQ(std::tuple(model.Facilities[1].Image, model.Sectors[1].PCE), std::tuple(0, 0));
}

TEST(DamagedFiles, AStoreThatIsItsOwnSisterIsReported) {
  Model town = SampleModel();
  // Both keys exist, so looking them up finds nothing wrong; the pair has to be compared with
  // itself.
  town.SisterPairs[2].Fac2 = town.SisterPairs[2].Fac1;
  RecordedFeedback feedback;
  EXPECT_TRUE(DecodeModel(EncodeModel(town), feedback));
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("Sister Pair 2 has an invalid facility")));
}

TEST(DamagedFiles, WhatFollowsAPassedOverSectionIsStillFound) {
  Market market;
  // The signature is part of the header, so it must be stamped before the market is encoded.
  StampSignature(market.ModelHdr, Mode::Balance);
  market.Store(1, 1, "Name").Extra.Chain = "Chain";
  market.Facilities[1].LifestyleWeights[1] = 150;
  market.ExtraColumnNames[1] = "Income";
  FileBytes wideExtras{EncodeModel(market)};
  // The section now declares a width of 170 and has four more bytes at its records, so what comes
  // after it has moved. The reader must use the declared width to get past it.
  wideExtras.SetLong(wideExtras.Long(at::FacExtraPos), 170).bytes.insert(wideExtras.Records(at::FacExtraPos), "more");
  // The extras were passed over, so the chain is the store's name and not the "Chain" that was
  // saved.
  EXPECT_EQ(wideExtras.Read().Facilities[1].Extra.Chain, "Name");

  market.SiteEvaluations.Resize(3);
  FileBytes manySites{EncodeModel(market)};
  RecordedFeedback feedback;
  // Three evaluations stand against a maximum of 1. A reader that stopped after the first would
  // look for the next section in the middle of the second.
  const auto pastMaximum = manySites.SetShort(at::MaxSites, 1).Read(feedback);
  EXPECT_EQ(pastMaximum.value().SiteEvaluations.size(), 3);

  // The weights and the column names are stored after the sections disturbed above, so they come
  // back right only if the reader kept its place.
  for (const Model& model : {wideExtras.Read(), *pastMaximum}) {
    EXPECT_EQ(model.Facilities[1].LifestyleWeights[1], 150);
    EXPECT_EQ(model.ExtraColumnNames[1], "Income");
  }
}

TEST(DamagedFiles, SisterPairsEndAtKeyZero) {
  Market market;
  StampSignature(market.ModelHdr, Mode::Balance);
  market.Store(1, 1);
  market.Store(2, 2);
  // The third key is 0, so two pairs are read. The pair with key 400 after it is sound but must
  // not appear.
  for (const MapKey key : {100, 200, 0, 400}) market.SisterPairs.Append({key, 100, 200, 0, 0, {key}});
  FileBytes file{EncodeModel(market)};
  EXPECT_THAT(file.Read().SisterPairs, ElementsAre(market.SisterPairs[1], market.SisterPairs[2]));
}

// A maximum only limits growth: a table that a file holds past it is read whole, its maximum raised to it, and a
// save writes all of it back, so the second read finds it all and nothing to say.
TEST(DamagedFiles, TablesPastTheirMaximaAreReadWholeAndSavedWhole) {
  Market market;
  StampSignature(market.ModelHdr, Mode::Balance);
  market.Store(1, 1);
  market.Store(2, 2);
  for (const MapKey key : {100, 200, 300}) market.SisterPairs.Append({key, 100, 200, 0.5f, 0.25f, {key}});
  for (const char* id : {"S1", "S2", "S3"}) market.SiteEvaluations.Append({.SiteId = id, .Analysis = id});
  for (const MapKey key : {100, 200, 100}) market.CorrelationSets.Append({key, 0, 0, {{key, 7}}});
  const FileBytes whole{EncodeModel(market)};
  const QString after = ".  All of them were read, and each maximum was raised to the number held.";
  // Each case lowers one maximum below the 3 records held, so the message names one table and the
  // field must come back as 3.
  const struct {
    int maximum;
    int lowered;
    std::int16_t ModelHeader::*field;
    QString message;
  } cases[] = {
      {at::MaxSister, 1, &ModelHeader::MaxSister,
       "The file holds more records than its maxima allow: 3 sister pairs where the maximum is 1" + after},
      {at::MaxSites, 0, &ModelHeader::MaxSites,
       "The file holds more records than its maxima allow: 3 site evaluations where the maximum is 0" + after},
      {at::MaxCorr, 2, &ModelHeader::MaxCorr,
       "The file holds more records than its maxima allow: 3 correlation sets where the maximum is 2" + after},
  };
  for (const auto& [maximum, lowered, field, message] : cases) {
    SCOPED_TRACE(message.toStdString());
    // Starts again from the undamaged bytes, so the maxima lowered in earlier cases do not show up
    // in this message.
    FileBytes file = whole;
    RecordedFeedback feedback;
    const auto read = file.SetShort(maximum, lowered).Read(feedback);
    // Stops the test on a refusal, as the lines below use the model that was read.
    ASSERT_TRUE(read);
    EXPECT_THAT(feedback.messages, ElementsAre(message));
    EXPECT_EQ(read->ModelHdr.*field, 3);
    const FileBytes saved{EncodeModel(*read)};
    EXPECT_EQ(saved.Short(maximum), 3);
    const Model again = saved.Read();
    EXPECT_EQ(again.SisterPairs, read->SisterPairs);
    // The line above compares two reads, which would agree even if both had lost the same pair.
    // Comparing with the market that was encoded rules that out.
    EXPECT_THAT(again.SisterPairs, ElementsAre(market.SisterPairs[1], market.SisterPairs[2], market.SisterPairs[3]));
    EXPECT_EQ(again.SiteEvaluations, market.SiteEvaluations);
    EXPECT_EQ(again.CorrelationSets, market.CorrelationSets);
  }

  // All three at once are named in one message.
  FileBytes file = whole;
  RecordedFeedback feedback;
  // The maxima are lowered in a different order from that of the message, which names the tables
  // in an order of its own.
  ASSERT_TRUE(file.SetShort(at::MaxSister, 0).SetShort(at::MaxSites, 2).SetShort(at::MaxCorr, 1).Read(feedback));
  EXPECT_THAT(feedback.messages,
              ElementsAre("The file holds more records than its maxima allow: 3 correlation sets where the maximum "
                          "is 1, 3 sister pairs where the maximum is 0, 3 site evaluations where the maximum is 2" +
                          after));

  market.SiteEvaluations.Resize(1);
  RecordedFeedback one;
  // A single record is named in the singular, "1 site evaluation".
  ASSERT_TRUE(FileBytes{EncodeModel(market)}.SetShort(at::MaxSites, 0).Read(one));
  EXPECT_THAT(one.messages,
              ElementsAre("The file holds more records than its maxima allow: 1 site evaluation where the maximum "
                          "is 0" +
                          after));
}

// The rules that a model must meet after reading, whatever its file held. They cover codes used to
// choose a case, numbers that enter the calculation, and counts that bound a loop or a table.
bool IsSound(const Model& model) {
  const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
  // The cast lets the same check take enumerations as well as numbers. The lower bound matters
  // too, since a damaged 16-bit code can be negative.
  const auto upTo = [](auto value, int most) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= most;
  };
  const ModelHeader& h = model.ModelHdr;
  // Months run from 0 to 11. The second population year must be below the third, or no time would
  // lie between the two.
  return upTo(h.FieldMonth, 11) && upTo(h.LifestyleMode, 3) && upTo(h.NumExtraCols, 10) && upTo(h.DistUnit, 1) &&
         upTo(h.SizeUnit, 1) && upTo(h.SizeKey, 1) && upTo(h.CoordSystem, 1) && h.Pop2Years < h.Pop3Years &&
         finite(h.DefRadius, h.MapScale, h.Inflation, h.HiImage) && model.NumFac() <= h.MaxFac &&
         std::ranges::all_of(model.DistanceMatrix, finite) &&
         std::ranges::all_of(model.Facilities,
                             [&](const Facility& f) {
                               return finite(f.Long, f.Lat, f.Draw, f.Image) && upTo(f.VolumeMode, 3) &&
                                      f.SalesArea >= 0 && f.TotalArea >= 0;
                             }) &&
         std::ranges::all_of(model.Sectors,
                             [&](const Sector& s) {
                               // A segment code that the header's scheme does not know would leave
                               // the sector without a weight to look up.
                               return finite(s.Lon, s.PCE, s.FloatPct, s.ExtraValues[1]) &&
                                      SegmentScheme(h).Find(s.Lifestyle);
                             }) &&
         std::ranges::all_of(model.Barriers, [&](const Barrier& b) { return upTo(b.NumXpts, 10); });
}

TEST_F(Mutations, OfModelFilesGiveOneMessageOrASoundModelThatCanBeCalculatedAndSaved) {
  // Exactly one message is expected on refusal, so feedback has to be empty when this is called.
  const auto read = [&](const QString& path) {
    auto model = ReadData(path, feedback);
    if (!model) {
      EXPECT_EQ(feedback.messages.size(), 1);
      return false;
    }
    EXPECT_TRUE(IsSound(*model));
    // Forces the distances to be worked out again from the damaged coordinates, instead of using
    // those from the file.
    model->MarkStale(Stale::Distances);
    CalcMkt(*model, feedback);
    StampSignature(model->ModelHdr, model->ModelMode);
    // The model is encoded after the calculation, so results drawn from damaged input have to be
    // readable as well. The signature is stamped first, as for a new model.
    EXPECT_TRUE(DecodeModel(EncodeModel(*model), feedback));
    return true;
  };
  for (const QString sample : {"town.bal", "town.p1"}) {
    const double refused = Garble(sample, Village(sample).bytes, read, Damage::Overwrites, 750);
    // Refusing nearly everything, or nearly nothing, would leave one of the two branches above
    // almost untried, so the share of refusals must lie between 5% and 95%.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0.05), testing::Lt(0.95)));
  }
}

// Whatever a save makes of a file that the reader takes, a second read and save leaves it as it is.
TEST_F(Mutations, OfModelFilesSaveTheSameBytesTheSecondTimeAsTheFirst) {
  // The model as read, less where its file kept its sections and any distances that are not current, and the bytes
  // that it is saved as.
  const auto resaved = [&](const QString& path) -> std::optional<std::pair<Model, QByteArray>> {
    auto model = ReadData(path, feedback);
    if (!model) return {};
    // Writes over the file that was just read, so a second call with the same path reads what the
    // first one saved.
    SaveModel(*model, path);
    // Section positions may differ between the damaged file and the saved one without the content
    // differing, so they are taken out of the comparison.
    model->ModelHdr.Layout = {};
    if (!model->DistancesComputed) model->DistanceMatrix = {};
    return std::pair(*std::move(model), ReadFile(path));
  };
  const auto read = [&](const QString& path) {
    const auto first = resaved(path);
    // A file refused at the first read has nothing to save, and counts as refused for Garble.
    if (!first) return false;
    const auto second = resaved(path);
    const std::string messages = feedback.messages.join(u'|').toStdString();
    EXPECT_TRUE(second) << messages;
    // The first read took the file, so it counts as accepted; the failure is already recorded.
    if (!second) return true;
    // FirstDifference gives -1 for equal bytes, and otherwise the position, which points to the
    // field at fault.
    EXPECT_EQ(FirstDifference(second->second, first->second), -1) << messages;
    // Equal bytes are not enough: a value that the save drops is missing from both files alike,
    // and only the first model still has it.
    EXPECT_TRUE(second->first == first->first) << "The model read back is not the one saved";
    return true;
  };
  for (const QString sample : {"town.bal", "town.p1"}) {
    const QByteArray sound = Village(sample).bytes;
    // Each kind of damage starts from the same sound bytes, so that the kinds do not build on one
    // another.
    for (const Damage damage : {Damage::Edits, Damage::Overwrites, Damage::Smudges}) {
      Garble(sample, sound, read, damage);
    }
  }
}

}  // namespace
}  // namespace tarvo
