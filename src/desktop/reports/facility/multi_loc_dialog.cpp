/*
 * Runs the modal form that collects the parameters of a site search as text and turns them into a
 * SiteSearch. Each text field writes into the caller's entries as it is typed, so those entries
 * are the state shared by the controls, the check and the caller. OK passes them to
 * CheckSiteSearch, with weights read from a file when these are needed. A refusal leads back to
 * the field it concerns; a success stores the search and closes the form, and AskSiteSearch hands
 * the search on only if the dialog was accepted.
 */
#include "desktop/reports/facility/multi_loc_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/base/number_text.h"
#include "engine/model/designation.h"
#include "engine/model/lifestyle.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using Entries = SiteSearchEntries;

constexpr int kNumberWidth = 8;

class FrmMultiLoc : public Dialog {
 public:
  FrmMultiLoc(const Model& model, Entries& entries, const QString& sysDir, Feedback& feedback)
      : Dialog("frmMultiLoc", "Parameters for Multiple Location Facility Volume Report"),
        model_(model),
        entries_(entries),
        sysDir_(sysDir),
        feedback_(feedback),
        chains_(ReferenceChains(model)) {
    // Cleared before the groups are built, because Field gives each control the entry's text when
    // it makes it. Clearing later would leave an old addend on the screen.
    entries.curveChain = entries.imageChain = std::nullopt;
    entries.curveAddend = entries.imageAddend = QString();

    QBoxLayout* top = Across({SearchGroup(), FacilityGroup()});
    top->setStretch(0, 1);
    SetFixedLayout(Stack({top, CurveGroup(), ImageGroup(), Across({TransferGroup(), WeightsGroup()}),
                          OkCancelRow([this] { Confirm(); })}));
    // Possible only after the groups are built, since FieldOf searches the list that Field fills.
    FieldOf(&Entries::spacing)->setFocus();
  }

  const SiteSearch& Search() const { return search_; }

 private:
  // Ties an entry to its control. A refusal names an entry, and this is how the control to correct
  // is found.
  struct BoundField {
    QString Entries::*entry;
    QLineEdit* field;
  };

  // The entry follows what is typed.
  QLineEdit* Field(const QString& name, QString Entries::*entry, int characters = kNumberWidth) {
    QLineEdit* field = TextField(name, characters, entries_.*entry);
    connect(field, &QLineEdit::textChanged, this, [this, entry](const QString& text) { entries_.*entry = text; });
    fields_.push_back({entry, field});
    return field;
  }

  // The result of the search is used unchecked, so the entry must have been given to Field by one
  // of the groups. An entry that CheckSiteSearch can refuse therefore needs a field in this
  // dialog.
  QLineEdit* FieldOf(QString Entries::*entry) const {
    return std::ranges::find(fields_, entry, &BoundField::entry)->field;
  }

  // Item 0 stands for no chain.
  QComboBox* ChainChoice(const QString& name, std::optional<QString>& chosen, const QString& none, const QString& term,
                         float ReferenceChain::*average) {
    QStringList items{none};
    for (const ReferenceChain& chain : chains_)
      items << chain.name + "; " + ShortText(chain.stores) + " stores; avg " + term + Masked(chain.*average, u"#0.00");
    // The callback keeps `chosen` by reference after this function has returned, so it must refer
    // to something that outlives the dialog, as the members of the caller's entries do.
    QComboBox* choice = Choice(name, items, [this, &chosen](int item) {
      // The items run one ahead of the chains: item 3 is chains_[2]. The order and size of chains_
      // must not change once the list is built.
      chosen = item > 0 ? std::optional(chains_[item - 1].name) : std::nullopt;
    });
    // Nothing is selected at first. Index -1 and item 0 both count as no chain, which agrees with
    // the choices the constructor has just cleared.
    choice->setCurrentIndex(-1);
    return choice;
  }

  QGroupBox* SearchGroup() {
    QFormLayout* fields = Fields({{"Search Spacing Distance", Field("txtSpcDist", &Entries::spacing)},
                                  {"Border Exclusion Distance", Field("txtBorExc", &Entries::border)},
                                  {"Facility Exclusion Distance", Field("txtExcDist", &Entries::exclusionDistance)},
                                  {"Exclusion Facility Group", Field("txtGrp", &Entries::exclusionGroup, 0)}});
    fields->addRow(
        WrappedLabel("Please designate all facilities (with an asterisk (*)), a facility group (ex. FG1) or a "
                     "group of facilities (ex. 1-4,7,9,12-14)"));
    return Group("Test Sites", fields);
  }

  QGroupBox* FacilityGroup() {
    return Group("Fictional Facility", Fields({{"Draw", Field("txtDraw", &Entries::draw)},
                                               {"Image", Field("txtImage", &Entries::image)},
                                               {"Curve", Field("txtCurve", &Entries::curve)},
                                               {"Radius", Field("txtRadius", &Entries::radius)},
                                               {"Size", Field("txtSize", &Entries::size)}}));
  }

  QGroupBox* CurveGroup() {
    QGroupBox* group =
        Group("Special Curve Information",
              Fields({{"Use the curve of the closest facility  with the following chain name",
                       ChainChoice("cmbChain", entries_.curveChain, "any chain name", TermCurveLc,
                                   &ReferenceChain::averageCurve)},
                      {"Add the following number to the curve of  the facility found using the above criteria",
                       Field("txtCurAdd", &Entries::curveAddend)}}));
    group->setObjectName("FrameCurve");
    return group;
  }

  QGroupBox* ImageGroup() {
    QGroupBox* group =
        Group("Special Image Information",
              Fields({{"Use the image of the closest facility with the following chain name",
                       ChainChoice("cmbChain2", entries_.imageChain, "", TermImageLc, &ReferenceChain::averageImage)},
                      {"Add the following number to the image of the facility found using the above criteria",
                       Field("txtImgAdd", &Entries::imageAddend)}}));
    group->setObjectName("FrameImage");
    return group;
  }

  QGroupBox* TransferGroup() {
    QRadioButton* no = Option("optNo", "No", [this] { entries_.transfer = false; });
    QRadioButton* yes = Option("OptYes", "Yes", [this] { entries_.transfer = true; });
    (entries_.transfer ? yes : no)->setChecked(true);
    return Group("Auto Transfer to Facility Table",
                 Stack({Across({no, yes, kStretch}),
                        Fields({{"Maximum # of test sites to transfer", Field("txtMax", &Entries::maxTransfer)},
                                {"Start Facility #", Field("txtStartFacil", &Entries::startNumber)}})}));
  }

  QGroupBox* WeightsGroup() {
    QFormLayout* fields =
        Fields({{"Lifestyle segment weights same as facility", Field("txtLSfacil", &Entries::weightsFacility)}});
    fields->addRow(Label("(Put 0 to select weights from a  lifestyle weight text file)"));
    return Group("Lifestyle Weights", fields);
  }

  // Nothing when no file is chosen, or it cannot be read to its end.
  std::optional<SegmentWeights> AskWeights() const {
    const auto path = AskOpenFile({.title = "Select the file with the Lifestyle Weights",
                                   .filter = "Text Files (*.txt)|*.txt| All files (*.*)|*.*",
                                   .folder = sysDir_});
    // Assigned only when ReadWeights returns normally, so a failed read leaves it empty and the
    // check then runs without file weights.
    std::optional<SegmentWeights> weights;
    QStringList rounded;  // The file's weights are rounded to whole numbers, and the search is told of each.
    if (path) {
      Guarded(" frmMultiLoc ReadWeights error - Error # ",
              [&] { weights = ReadWeights(*path, SegmentScheme(model_.ModelHdr), &rounded); });
    }
    // A read that failed part of the way may already have noted some roundings, so they are
    // reported only when there are weights to go with them.
    if (weights && !rounded.isEmpty()) {
      ShowMessage("The weights of " + *path + " are whole numbers, so these were rounded:\n\n" + rounded.join(u'\n'));
    }
    return weights;
  }

  // No earlier file is remembered: each press of OK for which NeedsWeightsFile holds asks for the
  // file again, even if the last attempt was refused for some other entry.
  void Confirm() {
    const auto fileWeights = NeedsWeightsFile(model_, entries_) ? AskWeights() : std::nullopt;
    const auto search = CheckSiteSearch(model_, entries_, fileWeights, feedback_);
    if (!search) return Refuse(search.error());
    search_ = *search;
    // A check can succeed and still end the dialog as if cancelled: a distance of -1 gives
    // Rejected, while 0 gives Accepted. In the first case the caller gets nothing, although
    // search_ is filled.
    done(search_.MultiLocExclDist < 0 ? Rejected : Accepted);
  }

  void Refuse(const SiteSearchRefusal& refusal) {
    if (refusal.offersRetry) {
      AskRetryCancel(refusal.text);  // Only the user can correct the text, so either answer leads back here.
    } else {
      ShowMessage(refusal.text, RefusalTitle(refusal.text));
    }
    // Both kinds of refusal end here with the dialog still open, so the other entries stay as
    // typed.
    OfferToRetype(*FieldOf(refusal.entry));
  }

  const Model& model_;
  Entries& entries_;
  QString sysDir_;
  Feedback& feedback_;
  std::vector<ReferenceChain> chains_;
  std::vector<BoundField> fields_;
  SiteSearch search_;
};

}  // namespace

std::optional<SiteSearch> AskSiteSearch(const Model& model, SiteSearchEntries& typed, const QString& sysDir,
                                        Feedback& feedback) {
  // Without facilities no dialog is made, so `typed` stays untouched, its chain choices and
  // addends included.
  if (model.Facilities.empty()) return {};
  FrmMultiLoc dialog(model, typed, sysDir, feedback);
  if (!dialog.Ask()) return {};
  return dialog.Search();
}

}  // namespace tarvo
