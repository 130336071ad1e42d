/*
 * Lets a click change three values of the facility or sector nearest to it. The click finds the
 * node and pairs a caption, a pointer into the record and the field's rule for each value, and one
 * dialog serves both kinds of node. The dialog writes straight into the model once what was typed
 * has passed. If no node is found or the dialog is cancelled, neither the model nor the window is
 * told of a change.
 */
#include "desktop/maps/path/change_tool.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/numbers.h"
#include "engine/maps/map_text.h"
#include "engine/model/terms.h"
#include "engine/model/typed_entry.h"

namespace tarvo {
namespace {

constexpr int kDialogWidth = 400;  // Room for the caption.

// A value that the user may change, and the rule of its field.
struct EditedValue {
  QString caption;
  // Points into a record of the model, which must stay where it is while the dialog is open.
  float* value;
  FieldRule rule;
};

// These name the controls, for sectors as well as facilities; the captions tell the user what the
// values are. The number of names also sets the size of EditedValues.
constexpr std::array kBoxNames{"Curve", "Draw", "Radius"};
using EditedValues = std::array<EditedValue, kBoxNames.size()>;

// Change stores all three values, or none.
class frmChgFacSec : public Dialog {
 public:
  frmChgFacSec(const QString& noun, MapKey key, const EditedValues& values)
      : Dialog("frmChgFacSec", "Change the desired values and press change"), values_(values) {
    QFormLayout* form = Fields({});
    for (std::size_t box = 0; box < values.size(); ++box) {
      boxes_[box] = TextField(QString("txt") + kBoxNames[box], 0, ShortText(*values[box].value));
      form->addRow(Label(values[box].caption, QString("lbl") + kBoxNames[box]), boxes_[box]);
    }
    // Keys are held in hundredths: 1250 is divided to 12.5 for the heading.
    setLayout(Stack({Bold(Label(noun + ' ' + MapNumberText(key / 100.0, u"#.##"), "lblID")), form,
                     Across({kStretch, DefaultButton("cmdChange", "Change", [this] { Change(); }), CancelButton()})}));
    setMinimumWidth(kDialogWidth);
    boxes_.front()->selectAll();
  }

 private:
  void Change() {
    // An empty slot means that the box was left alone. Everything typed is gathered here first, so
    // that a refused third box cannot leave the first two already stored.
    std::array<std::optional<float>, kBoxNames.size()> typed;
    for (std::size_t box = 0; box < boxes_.size(); ++box) {
      const EditedValue& value = values_[box];
      // The text is rounded, and must not replace a value that was left alone.
      if (boxes_[box]->text() == ShortText(*value.value)) continue;
      const auto number = TypedEntry<float>(value.rule, boxes_[box]->text());
      if (number) {
        typed[box] = *number;
        continue;
      }
      // The door has refused the text; it is read again only for the words.
      ShowMessage(ParseNumber(boxes_[box]->text()) ? value.caption.trimmed() + ": " + number.error().reason
                                                   : boxes_[box]->text() + " is not a valid number");
      // Returning without accept() keeps the dialog open and the model as it was.
      return OfferToRetype(*boxes_[box]);
    }
    for (std::size_t box = 0; box < boxes_.size(); ++box) {
      if (typed[box]) *values_[box].value = *typed[box];
    }
    accept();
  }

  EditedValues values_;
  std::array<QLineEdit*, kBoxNames.size()> boxes_;
};

bool ChangeNearestFacility(Model& model, QPointF point) {
  // Closed facilities are passed over, so a click beside one goes to the nearest that is not
  // closed.
  const std::optional<int> fac =
      NearestNode(model.Facilities, point, Tie::HighestRecord, [&](int index) { return !model.FacClosed(index); });
  if (!fac) return false;
  Facility& facility = model.Facilities[*fac];
  const EditedValues values{{{TermCurve, &facility.Curve, RuleOf<Facility>(&Facility::Curve)},
                             {TermDraw, &facility.Draw, RuleOf<Facility>(&Facility::Draw)},
                             {"Radius", &facility.Radius, RuleOf<Facility>(&Facility::Radius)}}};
  return frmChgFacSec("Facility", facility.Key, values).Ask();
}

bool ChangeNearestSector(Model& model, QPointF point) {
  const std::optional<int> sec = NearestNode(model.Sectors, point, Tie::HighestRecord);
  if (!sec) return false;
  Sector& sector = model.Sectors[*sec];
  const EditedValues values{{{TermFloat, &sector.FloatPct, RuleOf<Sector>(&Sector::FloatPct)},
                             {TermPCS, &sector.PCE, RuleOf<Sector>(&Sector::PCE)},
                             {"Radius", &sector.Radius, RuleOf<Sector>(&Sector::Radius)}}};
  return frmChgFacSec("Sector", sector.Key, values).Ask();
}

}  // namespace

QString ChangeTool::Caption() const { return IsOn() ? "Stop Chg" : ChangesFacilities() ? "Chg Facil" : "Chg Sec"; }

bool ChangeTool::Confirm() {
  return AskOkCancel(QString("Click on the %1 you want to change.").arg(ChangesFacilities() ? "facility" : "sector"));
}

void ChangeTool::Begin(QPointF point) {
  if (!(ChangesFacilities() ? ChangeNearestFacility(Data(), point) : ChangeNearestSector(Data(), point))) return;
  // The dialog wrote through bare pointers, so the pulls have to be marked stale here.
  Data().MarkStale(Stale::Pulls);
  PathWindow().NodeEdited(kind_);
}

}  // namespace tarvo
