// The per-user settings store.
#pragma once

#include <QString>

namespace tarvo {

QString GetSetting(const QString& section, const QString& key, const QString& preset = {});
void SaveSetting(const QString& section, const QString& key, const QString& value);

}  // namespace tarvo
