// Controls that several of the map dialogs use.
#pragma once

#include <functional>

#include "desktop/platform/windows/forms.h"
#include "engine/maps/themes.h"
#include "engine/sheet/format.h"

namespace tarvo {

// A patch of colour, for a key to the map's colours.
QLabel* Swatch(const QString& name, Rgb color);

// A field that holds a number after every keystroke: any other text gets the message that `refusal` makes of it
// and is replaced by `fallback`. `onNumber` receives each text that stands.
QLineEdit* NumberField(const QString& name, const QString& text, const QString& fallback,
                       std::function<QString(const QString&)> refusal, std::function<void(const QString&)> onNumber);

// A blank entry, then the fields, so that a position in the list is an index into the table.
QComboBox* FieldChoice(const QString& name, const Table<SectorField>& fields, int chosen);

}  // namespace tarvo
