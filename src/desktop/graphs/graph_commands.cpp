/*
 * Binds the graph menu items to commands that gather data and pass it to one of two windows. Each
 * command makes its checks and asks its questions first, and shows no graph once a step yields
 * nothing. Bars and pies pass through GraphPreCheck and work on the workspace's own model. The
 * dirt value commands work on the model that NeutralMarket returns. Curves start empty and are
 * filled in the window.
 */
#include "desktop/graphs/graph_commands.h"

#include "desktop/graphs/chain_graphs.h"
#include "desktop/graphs/dirt_window.h"
#include "desktop/graphs/graph_window.h"
#include "desktop/platform/windows/lazy_window.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/chain_question.h"
#include "desktop/questions/designation_question.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

const QString kNoMarketForBars = "there must be facilities and sectors for market shares";
const QString kNoMarketForPies = "there must be facilities and sectors to display paths";
const QString kNoMarketForDirtValue = "There must be facilities and sectors to display this graph";

// Nothing when the market cannot be graphed or the user gives up.
std::optional<ChainTable> ChainsToGraph(const Model& model, const QString& noMarket) {
  // Both refusals show their own message and fall through to the empty return, so callers just
  // stop without telling the user again.
  if (!model.HasMarket()) {
    ShowMessage(noMarket);
  } else if (CalcMktTotals(model).MktPotential < 1) {
    ShowMessage("This report is not possible without market potential.");
  } else {
    return SelectChains(model);
  }
  return {};
}

// The workspace is its QObject parent and deletes it, which is why BindGraphs can create it with
// new and keep no pointer.
class GraphCommands : public QObject {
 public:
  explicit GraphCommands(Workspace& work) : QObject(&work), work_(work) {}

  void ShowBars(const BarGraph& graph) {
    if (const auto chains = GraphPreCheck(kNoMarketForBars)) graphs_->Show({Bars(graph, work_.Data(), *chains)});
  }

  void ShowMarketShareBars() {
    if (const auto chains = GraphPreCheck(kNoMarketForBars)) graphs_->Show({MarketShareBars(work_.Data(), *chains)});
  }

  void ShowPies(const PieGraph& graph) {
    if (const auto chains = GraphPreCheck(kNoMarketForPies)) graphs_->Show(Pies(graph, work_.Data(), *chains));
  }

  void ShowDecayCurves() {
    if (!work_.CheckLast()) return;
    graphs_->Show({{.type = GraphType::Curve,
                    .title = "Pulling Power Over Distance   ",
                    .leftTitle = "Pulling Power",
                    .bottomTitle = "Distance"}});
  }

  void ShowDirtValueByChain() {
    // The neutral model is built first, so that the market check, the choice of chains and the
    // values all rest on the same data.
    const Model neutral = NeutralMarket();
    const auto chains = ChainsToGraph(neutral, kNoMarketForDirtValue);
    if (!chains) return;
    const auto values = DirtValueChain(neutral, *chains);
    if (!values) return ShowMessage(values.error());
    dirt_->Show(*values);
  }

  void ShowDirtValueByFacility() {
    const auto designated =
        AskDesignation(work_.Data(), {.prompt = "Please designate all facilities (with an asterisk - *), a facility "
                                                "group (ex. &FG1) or a group of facilities "
                                                "(ex. 2,6-9,My Chain Name,20,22-45)",
                                      .title = "Choose all facilities you want in the dirt value graph"});
    // Giving up here ends the command before NeutralMarket runs, so no message about the totals
    // appears.
    if (!designated) return;
    const DirtValues values = DirtValueFacil(NeutralMarket(), designated->members);
    dirt_->Show(values);
  }

 private:
  std::optional<ChainTable> GraphPreCheck(const QString& noMarket) {
    // The calculation comes first; when it reports false, the market is not looked at and no
    // chains are asked for.
    return work_.EnsureMktCalc() ? ChainsToGraph(work_.Data(), noMarket) : std::nullopt;
  }

  // A fault in the totals is told, but does not stop the analysis.
  Model NeutralMarket() {
    work_.CheckTotals();
    return WithNeutralImages(work_.Data(), work_.User());
  }

  Workspace& work_;
  // Both windows must stay declared below work_, because their initialisers use it and members are
  // set up in order of declaration.
  LazyWindow<FrmGraph> graphs_ = Lazy<FrmGraph>(work_);
  LazyWindow<FrmDirtValue> dirt_ = Lazy<FrmDirtValue>(work_);
};

}  // namespace

void BindGraphs(Workspace& work) {
  auto* commands = new GraphCommands(work);
  // The lambdas hold references to the entries of both tables, so the tables have to outlive the
  // menu bindings.
  for (const PieGraph& graph : PieGraphs())
    work.Bind(graph.menuItem, [commands, &graph] { commands->ShowPies(graph); });
  for (const BarGraph& graph : BarGraphs())
    work.Bind(graph.menuItem, [commands, &graph] { commands->ShowBars(graph); });
  work.Bind("mnuGraphChainMSbar", [commands] { commands->ShowMarketShareBars(); });
  work.Bind("mnuGraphCurve", [commands] { commands->ShowDecayCurves(); });
  work.Bind("mnuGraphDirtValueChain", [commands] { commands->ShowDirtValueByChain(); });
  work.Bind("mnuGraphDirtValueFacility", [commands] { commands->ShowDirtValueByFacility(); });
}

}  // namespace tarvo
