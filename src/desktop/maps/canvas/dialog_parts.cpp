/*
 * Builds the small controls that the map dialogs share; of these, the number field checks its own
 * text at each change.
 */
#include "desktop/maps/canvas/dialog_parts.h"

#include "desktop/platform/windows/prompts.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr QSize kSwatchSize(40, 22);
constexpr int kNumberCharacters = 10;

}  // namespace

QLabel* Swatch(const QString& name, Rgb color) {
  QLabel* swatch = Label({}, name);
  swatch->setFixedSize(kSwatchSize);
  swatch->setStyleSheet("border: 1px solid black; background: " + QColor(color).name());
  return swatch;
}

// For the map's own settings, which the model does not keep.
QLineEdit* NumberField(const QString& name, const QString& text, const QString& fallback,
                       std::function<QString(const QString&)> refusal, std::function<void(const QString&)> onNumber) {
  QLineEdit* field = TextField(name, kNumberCharacters, text);
  // Connected once the field has its text, so `onNumber` does not hear of the starting value.
  QObject::connect(field, &QLineEdit::textChanged, field, [=](const QString& typed) {
    if (ParseTypedSingle(typed)) return onNumber(typed);
    ShowMessage(refusal(typed));
    // This emits textChanged again, and the nested call of this handler passes the fallback to
    // `onNumber`. The fallback must therefore parse as a number itself, or a second refusal
    // follows the first.
    field->setText(fallback);
    OfferToRetype(*field);
  });
  return field;
}

QComboBox* FieldChoice(const QString& name, const Table<SectorField>& fields, int chosen) {
  QStringList captions{" "};
  for (const SectorField& field : fields) captions << field.caption;
  QComboBox* choice = Choice(name, captions);
  choice->setCurrentIndex(chosen);
  return choice;
}

}  // namespace tarvo
