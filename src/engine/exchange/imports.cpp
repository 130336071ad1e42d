/*
 * Swaps one whole table of the model for the one read from a map-link file. Each import settles
 * the maximum, lets the reader build a separate table with its notes, and passes the notes to the
 * review; only then does it move the table in and reset what hung on the old one. Nothing in the
 * model changes before that move, so a new step that can fail belongs above it.
 */
#include "engine/exchange/imports.h"

#include "engine/exchange/maplink_files.h"
#include "engine/model/header_repairs.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

bool HasRoom(int maximum, const QString& things, Feedback& feedback) {
  if (maximum > 0) return true;
  feedback.Message(things + " cannot be input when the maximum is 0.  Please change the maximum number of " +
                   things.toLower() + " on the header info.");
  return false;
}

}  // namespace

bool HasRoomForSectors(const ModelHeader& header, const ModelHeader& defaults, Feedback& feedback) {
  if (!HasRoom(ImportMaximum(header.MaxSec, defaults.MaxSec), "Sectors", feedback)) return false;
  // The import does not set this maximum, so only the header's own value counts: with 0 here, a
  // default of 50 does not help.
  if (header.MaxFac > 0) return true;
  feedback.Message(
      "The model cannot run when the maximum number of facilities is 0.  "
      "Please change the maximum number of facilities on the header info.");
  return false;
}

bool HasRoomForFacilities(const ModelHeader& header, const ModelHeader& defaults, Feedback& feedback) {
  return HasRoom(ImportMaximum(header.MaxFac, defaults.MaxFac), "Facilities", feedback);
}

bool HasRoomForBarriers(const ModelHeader& header, const ModelHeader& defaults, Feedback& feedback) {
  return HasRoom(ImportMaximum(header.MaxBar, defaults.MaxBar), "Barriers", feedback);
}

bool ImportSectors(Model& model, const ModelHeader& defaults, const QString& path, Feedback& feedback,
                   const ImportReview& review) {
  ModelHeader& header = model.ModelHdr;
  // With 0 in the header and 500 in the defaults this is 500, which limits the reader and is
  // stored in the header at the end.
  const std::int16_t maximum = ImportMaximum(header.MaxSec, defaults.MaxSec);
  ImportNotes notes;
  auto sectors = ReadSecML(path, maximum, notes, feedback);
  // Without a table the reader has already given its message, so the review is not asked.
  if (!sectors || !MayGoOn(notes, review)) return false;
  // The file gives no lifestyle, so every sector starts in the scheme's default segment.
  const QString segment = SegmentScheme(header).DefaultSegment();
  for (Sector& sector : *sectors) sector.Lifestyle = segment;

  model.Sectors = std::move(*sectors);
  model.MarkStale(Stale::Distances);
  model.ModelMode = Mode::Balance;
  header.MarketMonths = 0;
  header.MaxSec = maximum;
  RepairPopulationYears(header, feedback);
  return true;
}

bool ImportFacilities(Model& model, const ModelHeader& defaults, const QString& path, Feedback& feedback,
                      const ImportReview& review) {
  const std::int16_t maximum = ImportMaximum(model.ModelHdr.MaxFac, defaults.MaxFac);
  ImportNotes notes;
  // The mode decides what a negative size means: -2000 is a closed store of 2000 in Tactics mode,
  // elsewhere an open one of 2000 with a note.
  auto facilities = ReadFacML(path, maximum, model.ModelHdr.SizeKey, model.ModelMode, notes, feedback);
  if (!facilities || !MayGoOn(notes, review)) return false;
  model.Facilities = std::move(*facilities);
  model.MarkStale(Stale::Distances);
  model.ModelHdr.MaxFac = maximum;
  model.CurveOverrides.Clear();
  model.ImageOverrides.Clear();
  model.RadiusOverrides.Clear();
  model.CorrelationSets.Clear();
  model.SisterPairs.Clear();
  return true;
}

bool ImportBarriers(Model& model, const ModelHeader& defaults, const QString& path, Feedback& feedback,
                    const ImportReview& review) {
  const std::int16_t maximum = ImportMaximum(model.ModelHdr.MaxBar, defaults.MaxBar);
  ImportNotes notes;
  auto barriers = ReadBarML(path, maximum, notes, feedback);
  if (!barriers || !MayGoOn(notes, review)) return false;
  model.Barriers = std::move(*barriers);
  model.MarkStale(Stale::Distances);
  model.ModelHdr.MaxBar = maximum;
  return true;
}

}  // namespace tarvo
