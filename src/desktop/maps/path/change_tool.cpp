#include "desktop/maps/path/change_tool.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/numbers.h"
#include "engine/maps/map_text.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kDialogWidth = 400;  // Room for the caption.

struct EditedValue {
  QString caption;
  float* value;
};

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
    setLayout(Stack({Bold(Label(noun + ' ' + MapNumberText(key / 100.0, u"#.##"), "lblID")), form,
                     Across({kStretch, DefaultButton("cmdChange", "Change", [this] { Change(); }), CancelButton()})}));
    setMinimumWidth(kDialogWidth);
    boxes_.front()->selectAll();
  }

 private:
  void Change() {
    for (QLineEdit* box : boxes_) {
      if (ParseTypedSingle(box->text())) continue;
      ShowMessage(box->text() + " is not a valid number");
      return OfferToRetype(*box);
    }
    for (std::size_t box = 0; box < boxes_.size(); ++box) {
      // The text is rounded, and must not replace a value that was left alone.
      if (boxes_[box]->text() != ShortText(*values_[box].value))
        *values_[box].value = *ParseTypedSingle(boxes_[box]->text());
    }
    accept();
  }

  EditedValues values_;
  std::array<QLineEdit*, kBoxNames.size()> boxes_;
};

bool ChangeNearestFacility(Model& model, QPointF point) {
  const std::optional<int> fac =
      NearestNode(model.Facilities, point, Tie::HighestRecord, [&](int index) { return !model.FacClosed(index); });
  if (!fac) return false;
  Facility& facility = model.Facilities[*fac];
  const EditedValues values{{{TermCurve, &facility.Curve}, {TermDraw, &facility.Draw}, {"Radius", &facility.Radius}}};
  return frmChgFacSec("Facility", facility.Key, values).Ask();
}

bool ChangeNearestSector(Model& model, QPointF point) {
  const std::optional<int> sec = NearestNode(model.Sectors, point, Tie::HighestRecord);
  if (!sec) return false;
  Sector& sector = model.Sectors[*sec];
  const EditedValues values{{{TermFloat, &sector.FloatPct}, {TermPCS, &sector.PCE}, {"Radius", &sector.Radius}}};
  return frmChgFacSec("Sector", sector.Key, values).Ask();
}

}  // namespace

QString ChangeTool::Caption() const { return IsOn() ? "Stop Chg" : ChangesFacilities() ? "Chg Facil" : "Chg Sec"; }

bool ChangeTool::Confirm() {
  return AskOkCancel(QString("Click on the %1 you want to change.").arg(ChangesFacilities() ? "facility" : "sector"));
}

void ChangeTool::Begin(QPointF point) {
  if (!(ChangesFacilities() ? ChangeNearestFacility(Data(), point) : ChangeNearestSector(Data(), point))) return;
  Data().MarkStale(Stale::Pulls);
  PathWindow().NodeEdited(kind_);
}

}  // namespace tarvo
