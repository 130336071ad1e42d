/*
 * Wraps the reading and writing of model files in what a command needs: messages instead of
 * exceptions on reading, and a stamped header on writing. ReadData hands the bytes to DecodeModel,
 * while SaveModel goes through WriteData, which stamps a copy of the header and writes under it.
 */
#include "engine/model/model_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/model/signature.h"

namespace tarvo {
namespace {

QString StampDate(QDate date) { return date.isValid() ? date.toString(u"M/d/yy") : "Unknown"; }

}  // namespace

std::optional<Model> ReadData(const QString& path, Feedback& feedback) {
  const QFileInfo file(LocalPath(path));
  // An empty file is reported as missing too.
  if (!file.exists() || (file.isFile() && file.size() == 0)) {
    feedback.Message(path + " does not exist!");
    return {};
  }
  try {
    // DecodeModel reports its own refusals and then returns nothing, so the handlers below add no
    // second message for those.
    return DecodeModel(ReadFile(path, ModelFileKind()), feedback, file.lastModified());
  } catch (const UnfitFile& unfit) {
    feedback.Message(unfit.what());
    return {};
  } catch (const std::exception& error) {
    feedback.Message(FailureText(" Sub ReadData - Error # ", error), "Error");
    return {};
  }
}

ModelHeader WriteData(const Model& model, const QString& path) {
  // Stamping a copy leaves the model's own header as it was if the write throws.
  ModelHeader header = model.ModelHdr;
  StampHeader(header, model.ModelMode);
  header.Tag = "Gold";
  WriteModelFile(path, model, header);
  return header;
}

void SaveModel(Model& model, const QString& path) {
  // Comes before the write so that the file holds the new base values. Tactics skips it, or its
  // forecast would replace the balanced values it started from.
  if (!model.InTactics()) CopyBaseValues(model);
  model.ModelHdr = WriteData(model, path);
}

void CopyBaseValues(Model& model) {
  for (Facility& facility : model.Facilities) CopyBaseValues(facility);
  for (Sector& sector : model.Sectors) CopyBaseValues(sector);
}

void CopyBaseValues(Facility& facility) { facility.BalDraw = facility.Draw; }

void CopyBaseValues(Sector& sector) {
  sector.BaseFloat = sector.FloatPct;
  sector.BasePCE = sector.PCE;
}

void StampHeader(ModelHeader& header, Mode mode) {
  StampSignature(header, mode);
  // Without an application object the path is empty, and the program's date and name both become
  // "Unknown".
  const QFileInfo program(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString());
  header.SaveDate = StampDate(QDate::currentDate());
  header.ProgDate = StampDate(program.lastModified().date());
  header.ProgName = program.exists() ? FieldText(program.completeBaseName(), 14) : "Unknown";
}

}  // namespace tarvo
