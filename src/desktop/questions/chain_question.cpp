/*
 * Lets the user pick chains from a list of those found among all the model's facilities, and turns
 * the picked names into table entries. The right-hand list is the answer: it starts with
 * kAllChains, is rebuilt by each press of the move button, and is read once the picker closes.
 * AskChains gives the bare names; SelectChains builds on it and passes them to ChainEntries,
 * showing the refusal if there is one.
 */
#include "desktop/questions/chain_question.h"

#include <QListWidget>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/analysis/selections.h"

namespace tarvo {
namespace {

constexpr int kInstructionsWidth = 170;

QLabel* Instructions() {
  QLabel* label = WrappedLabel(
      "* stands for all chains\n\n"
      "Click \"Use the above chains\"  when the right list box contains the chains you want in the rept/graph\n\n"
      "Use Shift and arrows to extend selection\n\n"
      "Use Ctrl while clicking the mouse to select and deselect multiple chains",
      "Label3");
  label->setAlignment(Qt::AlignTop);
  label->setFixedWidth(kInstructionsWidth);
  return label;
}

// The right-hand list is never empty on opening, so using it at once means all chains.
class FrmChn : public Dialog {
 public:
  explicit FrmChn(const ChainTable& possible)
      : Dialog("FrmChn", "Which chains do you want to include in report/graph") {
    HideControlBox(*this);
    // Extended selection is what makes the Shift and Ctrl advice in the instructions true.
    possible_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const Chain& chain : possible.Chains) possible_->addItem(chain.Name);
    chosen_->addItem(kAllChains);

    auto* move = Button("cmdMove", "Move highlighted chains to\nReport/ Graph list box", [this] { Move(); });
    auto* use = DefaultButton("cmdExit", "Use the above chains", [this] { accept(); });
    // The other button's caption has two lines; this one is made as tall to match.
    use->setMinimumHeight(move->sizeHint().height());
    setLayout(Across({Stack({Label("Possible Chains", "Label1"), possible_, move}),
                      Stack({Label("Rpt/Gph Chains", "Label2"), chosen_, use}), Instructions()}));
    resize(600, 380);
  }

  QStringList Chosen() const {
    QStringList names;
    for (int row = 0; row < chosen_->count(); ++row) names << chosen_->item(row)->text();
    return names;
  }

  // Only its button closes the picker.
  void reject() override {}

 private:
  // Replaces the right-hand list and does not add to it, so kAllChains goes at the first press.
  // With nothing highlighted the list ends up empty, which callers take as giving up.
  void Move() {
    chosen_->clear();
    // Walking the rows keeps the order of the left-hand list, whatever the order of the clicks:
    // rows 3 and 1 highlighted in that order arrive as 1, 3.
    for (int row = 0; row < possible_->count(); ++row) {
      if (const QListWidgetItem* item = possible_->item(row); item->isSelected()) chosen_->addItem(item->text());
    }
  }

  QListWidget* possible_ = Named<QListWidget>("lstChainIn");
  QListWidget* chosen_ = Named<QListWidget>("lstChainOut");
};

}  // namespace

QStringList AskChains(const Model& model) {
  FrmChn picker(GroupByChain(model, AllFacilities(model)));
  return picker.Ask() ? picker.Chosen() : QStringList();
}

std::optional<ChainTable> SelectChains(const Model& model) {
  const QStringList chosen = AskChains(model);
  // An empty list ends here without a message; only a refusal from ChainEntries is worth one.
  if (chosen.isEmpty()) return {};
  auto entries = ChainEntries(model, chosen);
  if (entries) return std::move(*entries);
  ShowMessage(entries.error());
  return {};
}

}  // namespace tarvo
