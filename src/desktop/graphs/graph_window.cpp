/*
 * Shows one or two graphs and turns menu commands into changes of their GraphSettings. Show
 * replaces the contents of both graphs, sets which controls are visible and then presents the
 * window. For curve graphs, each choice in the facility box arrives at AddCurve. There
 * replaceLastSet_, set again by Activated, decides whether the new curve replaces the last one or
 * joins it.
 */
#include "desktop/graphs/graph_window.h"

#include <QMenuBar>

#include "desktop/graphs/save_graph.h"
#include "desktop/platform/pictures/printing.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// In percent.
constexpr int kFontStep = 5;
constexpr int kSmallestFont = 50, kLargestFont = 300;

// The empty text for bars makes Show hide the hint label.
QString HintFor(GraphType type) {
  switch (type) {
    case GraphType::Pie: return " Click on any pie slice to explode it.";
    case GraphType::Curve: return " Enter facility 0 to specify parameters.";
    case GraphType::Bar: break;
  }
  return {};
}

// Nothing when the user gives up, or after `refusal` was shown.
// A choice of the graph's, which the model does not keep.
std::optional<int> AskWhole(const QString& prompt, const QString& title, int least, int most, const QString& refusal) {
  // Cancelling ends silently; text that is no 16-bit whole number, or lies outside the limits,
  // brings up the refusal.
  const auto answer = AskText(prompt, title);
  if (!answer) return {};
  if (const auto number = ParseInt16(*answer); number && *number >= least && *number <= most) return *number;
  ShowMessage(refusal);
  return {};
}

}  // namespace

FrmGraph::FrmGraph(Workspace& work)
    : Window("FrmGraph", &work),
      work_(work),
      facilityLabel_(Label("Facility", "lblFacil")),
      facility_(new CurveBox(work.Data())),
      hint_(Label({}, "Label1")) {
  facilityLabel_->setStyleSheet("color: blue; font-weight: bold");
  QBoxLayout* contents = Stack({Across({facilityLabel_, facility_, hint_, kStretch}), Across({graph1_, graph2_})});
  // The second row, which holds the graphs, gets all the spare height.
  contents->setStretch(1, 1);
  setCentralWidget(WhitePanel(contents));
  setMinimumSize(640, 480);
  resize(work.MainWindow().size());
  AddMenus();

  work.KeepCaptionOn(*this);
  connect(facility_, &CurveBox::CurveChosen, this, &FrmGraph::AddCurve);
  Events().OnActivated([this] { Activated(); });
}

void FrmGraph::AddMenus() {
  QMenu* file = Submenu(menuBar(), "mnuFile", "&File");
  MenuCommand(file, "mnuFPrint", "&Print", [this] { Print(); });
  // The save commands are tied to the first graph, also when two are shown.
  AddSaveCommands(*Submenu(file, "mnuFSaveAs", "&SaveAs"), *graph1_, work_);
  MenuCommand(file, "mnuFExit", "E&xit", [this] { Exit(); });

  QMenu* edit = Submenu(menuBar(), "mnuEdit", "&Edit");
  MenuCommand(edit, "mnuEIncLabFnt", "&Increase Label Font Size", [this] { ChangeLabelFont(kFontStep); });
  MenuCommand(edit, "mnuEDecLabFnt", "&Decrease Label Font Size", [this] { ChangeLabelFont(-kFontStep); });
  MenuCommand(edit, "mnuERotate", "&Rotate Bar Graph", [this] { AskRotation(); });
  MenuCommand(edit, "mnuEGrphStyle", "Graph &Style", [this] { AskStyle(); });
}

void FrmGraph::Show(const QList<GraphSettings>& graphs) {
  // The list must hold at least one graph.
  const GraphSettings& first = graphs.first();
  graph1_->Draw(first);
  // With a single graph, value(1) yields default settings, which clears what the second graph
  // showed before.
  graph2_->Draw(graphs.value(1));
  graph2_->setVisible(graphs.size() > 1);
  hint_->setText(HintFor(first.type));
  hint_->setVisible(!hint_->text().isEmpty());
  facility_->setText(" ");
  facility_->setVisible(first.type == GraphType::Curve);
  facilityLabel_->setVisible(first.type == GraphType::Curve);

  PresentMaximized();
  // This has to follow the presenting, because a child of a hidden window does not count as
  // visible and would get no focus. It also sets the flag again when the window was already active
  // and no activation follows.
  Activated();
}

void FrmGraph::Activated() {
  replaceLastSet_ = true;
  if (facility_->isVisible()) facility_->setFocus();
}

void FrmGraph::AddCurve(const DataSet& curve) {
  graph1_->Change([&](GraphSettings& graph) {
    // The exchange stands first, so the flag is cleared even when there is nothing to remove.
    // Curves A and B chosen in one visit both stay; after a return to the window, C takes the
    // place of B, and D is then added to A and C.
    if (std::exchange(replaceLastSet_, false) && !graph.sets.isEmpty()) graph.sets.removeLast();
    graph.sets << curve;
  });
}

void FrmGraph::Print() {
  const auto paint = [this](QPainter& painter, const QRectF& page) { PaintPage(painter, page); };
  AskAndPrint({" *****MenuFPrint in frmGraph ShowPrinter - Error # ", " MenuFPrint in frmGraph- Error # "},
              [&](PrintJob& job) { job.PrintPage(paint); });
}

// In Tactics mode the page has two square places, one above the other.
void FrmGraph::PaintPage(QPainter& painter, const QRectF& page) const {
  // The largest 3 by 2 rectangle that fits, from the page's top left corner: a page of 800 by 1000
  // gives about 800 by 533.
  if (!work_.Data().InTactics())
    return graph1_->Print(painter, QRectF(page.topLeft(), QSizeF(3, 2).scaled(page.size(), Qt::KeepAspectRatio)));
  const auto square = [&](double top) {
    const double side = page.height() / 2.5;
    // The place is worked out from the page's size and then moved by its corner, as the page need
    // not start at (0, 0).
    return QRectF((page.width() - page.height() / 2) / 2, page.height() * top, side, side).translated(page.topLeft());
  };
  graph1_->Print(painter, square(0.11));
  if (graph2_->isVisible()) graph2_->Print(painter, square(0.5));
}

void FrmGraph::Exit() {
  close();
  work_.MainWindow().Present();
}

void FrmGraph::ChangeLabelFont(int percent) {
  ChangeBoth([&](GraphSettings& graph) {
    // Each graph steps from its own size and stops at the limits: at 300 percent a further
    // increase changes nothing.
    graph.labelFont = std::clamp(graph.labelFont + percent, kSmallestFont, kLargestFont);
  });
}

void FrmGraph::AskRotation() {
  const GraphSettings& shown = graph1_->Settings();
  // Only bars have labels to rotate; for other types the command does nothing.
  if (shown.type != GraphType::Bar) return;
  const auto rotation =
      AskWhole("Choose a rotation between -90 and 90", "The current rotation is " + ShortText(shown.rotation), -90, 90,
               " The rotation must be an integer between -90 and 90");
  if (rotation) graph1_->Change([&](GraphSettings& graph) { graph.rotation = *rotation; });
}

void FrmGraph::AskStyle() {
  const GraphSettings& shown = graph1_->Settings();
  // The limit comes from the first graph's type, 11 for bars and 3 for pies, and the answer goes
  // to both graphs. For curves only 0 is accepted. A bar style of 3, for example, is lying (1)
  // plus stacked (2).
  const int largest = LargestStyle(shown.type);
  const auto style = AskWhole(largest > 0 ? "Choose a style between 0 and " + ShortText(largest) : QString(),
                              "The current style is " + ShortText(shown.style), 0, largest, " Invalid graph style");
  if (style) ChangeBoth([&](GraphSettings& graph) { graph.style = *style; });
}

void FrmGraph::ChangeBoth(const std::function<void(GraphSettings&)>& change) {
  graph1_->Change(change);
  // A hidden second graph holds only default settings, so it is left alone.
  if (graph2_->isVisible()) graph2_->Change(change);
}

}  // namespace tarvo
