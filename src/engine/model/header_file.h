// The header file, which holds the defaults of new models and the installation's own settings.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <expected>

#include "engine/base/feedback.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

inline const QString kHeaderFileName = QStringLiteral("Tarvo.sys");

// At start-up: the header file at `path` and the forecast strategies beside it, with the warnings of its read told to
// `feedback` (as ReadAlternateHeaderFile gives them). Throws Failure when the
// header file is unreadable, or cannot be a header file (as ReadAlternateHeaderFile refuses it).
Installation ReadInstallation(const QString& path, Feedback& feedback);

// Makes the file at `path` the header file in use; the strategies stay. A file that cannot be a header file
// (a model, a street layer, a report) is refused with the reason: a header file is its two records and nothing
// else, 4,144 bytes, with a Balance signature, a version, maxima and counts as this program writes them, and values
// that the header pages would take; each value that is not is named. On a refusal or a Failure nothing has changed.
// A file too old to name the extra columns takes the names of `open`, and what its age lacks is dropped.
// Gives the warnings to show once it is in use: damaged numbers were set to 0, as the model reader says it, and a map
// scale of 0 is taken as 1.
std::expected<QStringList, QString> ReadAlternateHeaderFile(Installation& installation, const QString& path,
                                                            const Model& open);

// Why WriteHeaderFile would refuse, or nothing: records that would not be read back, every value that would not
// named, and a file that is there and cannot be a header file.
std::expected<void, QString> CheckHeaderFile(const Installation& installation);

// Writes both records to SysFilePath under the current signature, unless CheckHeaderFile refuses; then the file is
// kept as it was.
std::expected<void, QString> WriteHeaderFile(const Installation& installation);

// Takes from a model's header, whose month counts from 0, what the user can save as defaults. Control characters,
// which a model's texts may hold and a header file's do not, become blanks; what it returns tells the user so, once
// the records are saved.
[[nodiscard]] QStringList AdoptDefaults(Installation& installation, const ModelHeader& header);

// The empty model that stands while none is open: the header file's defaults.
Model DefaultModel(const Installation& installation);

// An empty Balance model. Its lifestyle mode and extra columns are the installation's; the rest of its
// header, its groups and its history are those of `previous`.
Model SetupNewModel(const Model& previous, const Installation& installation, std::int16_t maxFac, std::int16_t maxSec);

}  // namespace tarvo
