// Model files: reading every layout there has been, and writing the current one.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/base/files.h"
#include "engine/model/model.h"

namespace tarvo {

// A file that cannot be used gets one message and gives nothing. What had to be repaired gets a warning.
std::optional<Model> ReadData(const QString& path, Feedback& feedback);

// Writes the model under its mode's signature and today's stamp, and returns its header as it was stamped.
// On Failure the old file is still there.
ModelHeader WriteData(const Model& model, const QString& path);

// Why the model cannot be saved so that it is read back as it stands, or nothing. A Tactics file marks a closed
// facility by its negated areas, which a facility with neither a sales area nor an Rx area cannot carry.
std::optional<QString> SaveRefusal(const Model& model);

// The whole of a save: CopyBaseValues in Balance mode, then WriteData. Once the file is written the
// model's header carries its signature and stamp.
void SaveModel(Model& model, const QString& path);

// Keeps the draws, floats and per-capita values as those of the balanced market, for Tactics to start from.
void CopyBaseValues(Model& model);
void CopyBaseValues(Facility& facility);
void CopyBaseValues(Sector& sector);

// The signature of `mode`, the date, and the name and date of the running program.
void StampHeader(ModelHeader& header, Mode mode);

// ReadData without the file. `modified` is the file's own date.
std::optional<Model> DecodeModel(QByteArrayView bytes, Feedback& feedback, const QDateTime& modified = {});

// A whole model records where its groups would stand even when it has none; a sub-model does not.
enum class GroupSections { Written, Omitted };

// Writes the file of `model` under `header`, as it goes, unless SaveRefusal refuses (a Failure before anything is
// written): the save takes no copy of the model and holds no more of
// the file than a buffer's worth. On Failure the old file is still there.
void WriteModelFile(const QString& path, const Model& model, const ModelHeader& header,
                    GroupSections groups = GroupSections::Written);

// The bytes of that file in memory, with the header's signature and stamp as they are.
QByteArray EncodeModel(const Model& model, GroupSections groups = GroupSections::Written);

// The layout of a file of `size` bytes whose header places a model's sections inside it: the spare lines followed
// by the history, or records behind the size that a model's records have, where `head` holds them. Nothing for a
// file that holds no such section, as a header file, whose positions mean nothing, does not.
std::optional<FileLayout> ModelSectionsOf(QByteArrayView head, qint64 size);

// A model file is no larger than its header's maxima allow: every table full, with distances and volumes.
FileKind ModelFileKind();

}  // namespace tarvo
