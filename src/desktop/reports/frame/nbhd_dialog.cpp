/*
 * Asks for sectors and facilities in a modal dialog with two editable boxes. Each box turns its
 * text, either a reference to a stored group or a plain list, into members and a definition.
 * Produce reads both boxes, stores the selection and accepts only when each has members; otherwise
 * the dialog stays open. AskNeighborhood returns the stored selection after an accepted dialog.
 */
#include "desktop/reports/frame/nbhd_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "desktop/questions/designation_question.h"
#include "engine/base/numbers.h"
#include "engine/model/designation.h"

namespace tarvo {
namespace {

// An editable box that offers everything and the stored groups. Here a group goes without its ampersand, and
// whatever follows its number is ignored, so that an item can show the definition: "SG3 - 1-4,7".
class DesignationBox : public QComboBox {
 public:
  struct Chosen {
    Members members;
    // For a group this is the stored list, not the reference: "SG3" gives "1-4,7" if that is how
    // group 3 is defined. For a plain list it is the text itself.
    QString definition;
  };

  DesignationBox(const QString& name, const Model& model, GroupKind kind) : model_(model), kind_(kind) {
    setObjectName(name);
    setEditable(true);
    // By default Qt adds the text of an editable box to its items on Enter and completes typing
    // from them. Both are turned off, so the list stays as built and the text stays as typed.
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    addItems({" ", "*"});
    for (const int group : GroupSlots::Indexes()) {
      if (!Definition(group).isEmpty()) addItem(Prefix() + QString::number(group) + " - " + Definition(group));
    }
    // Item 1 is the asterisk, so a box that is left alone designates everything.
    setCurrentIndex(1);
  }

  // Nothing, after a message, when the text is refused; the box then has the focus.
  std::optional<Chosen> Read() {
    const std::optional<Chosen> chosen = Parse(currentText().trimmed());
    if (!chosen) setFocus();
    return chosen;
  }

 private:
  bool OfSectors() const { return kind_ == GroupKind::Sectors; }
  QString Prefix() const { return OfSectors() ? "SG" : "FG"; }
  QString Definition(int group) const { return GroupsOf(model_, kind_)[group].trimmed(); }

  // A reference to a group, read to find it.
  std::optional<Chosen> Parse(const QString& text) const {
    // Zero means that the text is a plain list; another number selects the stored group below.
    int group = 0;
    if (text.startsWith(Prefix(), Qt::CaseInsensitive)) {
      // Two characters hold a group number of up to two digits and stop short of the definition:
      // "SG12 - 1-4" gives "12", and "SG3 - 1-4,7" gives "3" and a space.
      const auto number = ParseInt16(text.mid(2, 2));
      if (!number) {
        // Only the user can correct the text, so either answer leads back to the dialog.
        AskRetryCancel(text + " is not a valid " + (OfSectors() ? "sector" : "factor") + " designation");
        return {};
      }
      group = *number;
    }
    const auto members =
        MembersOrMessage(group != 0 ? GroupMembers(model_, kind_, group) : ListMembers(model_, kind_, text));
    if (!members) return {};
    return Chosen{*members, group != 0 ? Definition(group) : text};
  }

  const Model& model_;
  GroupKind kind_;
};

class FrmNbhd : public Dialog {
 public:
  explicit FrmNbhd(const Model& model)
      : Dialog("FrmNbhd", "Choose the sectors and the facilities for the report"),
        sectors_(new DesignationBox("CmbSec", model, GroupKind::Sectors)),
        facilities_(new DesignationBox("CmbFac", model, GroupKind::Facilities)) {
    SetFixedLayout(Stack(
        {Group("Sectors", Stack({Label("Please designate all sectors (with an asterisk - * ), a sector group (ex. SG1) "
                                       "or a group of sectors (ex. 1-4,7,9,12-14)\"",
                                       Element("Label1", 0)),
                                 sectors_})),
         Group("Facilities",
               Stack({Label("Please designate all facilities (with an asterisk - * ), a facility group (ex. FG1) "
                            "or a group of facilities (ex. 1-4,7,9,12-14)\"",
                            Element("Label1", 1)),
                      facilities_})),
         Across({kStretch, DefaultButton("CmdRpt", "Produce Report", [this] { Produce(); }),
                 CancelButton("CmdCancel")})}));
    sectors_->setFocus();
  }

  const NbhdSelection& Selection() const { return selection_; }

 private:
  void Produce() {
    const auto sectors = sectors_->Read();
    // The facilities are read only after the sectors have passed, so one press brings at most one
    // refusal, and the focus stays on the box that caused it.
    const auto facilities = sectors ? facilities_->Read() : std::nullopt;
    if (!facilities) return;
    // Text can be well formed and still designate nobody, so this is tested apart from the
    // refusals in Read.
    if (sectors->members.empty() || facilities->members.empty()) {
      ShowMessage("you must have sectors and facilities for this report");
      return;
    }
    // Only the sectors pass on their definition, which the report receives as text; the facilities
    // pass on as members alone.
    selection_ = {sectors->members, facilities->members, sectors->definition};
    accept();
  }

  DesignationBox* sectors_;
  DesignationBox* facilities_;
  NbhdSelection selection_;
};

}  // namespace

std::optional<NbhdSelection> AskNeighborhood(const Model& model) {
  FrmNbhd dialog(model);
  if (!dialog.Ask()) return {};
  return dialog.Selection();
}

}  // namespace tarvo
