/*
 * Builds a smaller model from chosen facilities and sectors and writes it as a Balance file. The
 * chosen records are copied first; sister pairs, overrides and survey entries are then kept only
 * if the part holds the records they name. The part is separate from the caller's model, whose
 * header is not restamped.
 */
#include "engine/model/sub_model_file.h"

#include "engine/model/designation.h"
#include "engine/model/key_index.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

template <class T>
Table<T> Chosen(const Table<T>& records, const Members& members) {
  Table<T> chosen;
  for (const int member : Distinct(members)) chosen.Append(records[member]);
  return chosen;
}

template <class T>
Table<T> Filtered(const Table<T>& records, auto keeps) {
  Table<T> kept;
  for (const T& record : records) {
    if (keeps(record)) kept.Append(record);
  }
  return kept;
}

Model CutOut(const Model& model, const SubModelContents& contents) {
  Model part{.ModelHdr = model.ModelHdr,
             .Facilities = Chosen(model.Facilities, contents.facilities),
             .Sectors = Chosen(model.Sectors, contents.sectors),
             .Barriers = model.Barriers,
             .SiteEvaluations = model.SiteEvaluations,
             .ModelHistory = model.ModelHistory,
             .SpareTextLines = model.SpareTextLines,
             .ExtraColumnNames = model.ExtraColumnNames};
  // Indexed from the part, not from the whole model, so that a lookup succeeds only for a chosen
  // record.
  const KeyIndex facilities(part.Facilities), sectors(part.Sectors);

  part.SisterPairs = Filtered(model.SisterPairs, [&](const SisterPair& pair) {
    return facilities.Find(pair.Fac1) && facilities.Find(pair.Fac2);
  });
  if (contents.overrides) {
    for (const auto table : {&Model::CurveOverrides, &Model::ImageOverrides, &Model::RadiusOverrides}) {
      part.*table = Filtered(model.*table, [&](const OverrideEntry& entry) {
        return facilities.Find(entry.FacKey) && sectors.Find(entry.SecKey);
      });
    }
  }
  if (contents.surveys) {
    // Taken by value, since dropping entries must leave the model's own survey whole. A survey
    // with no entry left is dropped too.
    for (CorrelationSet set : model.CorrelationSets) {
      set.Entries = Filtered(set.Entries, [&](const SurveyEntry& entry) { return sectors.Find(entry.SecKey); });
      if (facilities.Find(set.FacKey) && !set.Entries.empty()) part.CorrelationSets.Append(std::move(set));
    }
  }
  return part;
}

}  // namespace

void WriteSubMod(Model& model, const QString& path, const SubModelContents& contents) {
  // This must come before the cut, which copies the records; otherwise the file would lack the new
  // base values. The caller's model keeps them even if the writing fails.
  for (const int fac : contents.facilities) CopyBaseValues(model.Facilities[fac]);
  for (const int sec : contents.sectors) CopyBaseValues(model.Sectors[sec]);
  Model part = CutOut(model, contents);
  StampHeader(part.ModelHdr, Mode::Balance);
  WriteModelFile(path, part, part.ModelHdr, GroupSections::Omitted);
}

}  // namespace tarvo
