/*
 * Reads and writes text values under "section/key" in one QSettings store, opened afresh by each
 * call; a key not stored yields the preset.
 */
#include "desktop/platform/windows/settings.h"

#include <QSettings>

namespace tarvo {
namespace {

constexpr auto kStoreName = "ridevar1";

}  // namespace

QString GetSetting(const QString& section, const QString& key, const QString& preset) {
  return QSettings(kStoreName).value(section + u'/' + key, preset).toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value) {
  QSettings(kStoreName).setValue(section + u'/' + key, value);
}

}  // namespace tarvo
