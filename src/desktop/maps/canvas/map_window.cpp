#include "desktop/maps/canvas/map_window.h"

#include <QCloseEvent>
#include <QTimer>

#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/screen_room.h"

namespace tarvo {
namespace {

constexpr int kWindowMargin = 6;
constexpr int kColumnSpacing = 3;
constexpr double kColumnFontPoints = 8.5;

void Tighten(QLayout& layout) {
  layout.setSpacing(kColumnSpacing);
  const int margin = qobject_cast<QGroupBox*>(layout.parent()) ? kColumnSpacing + 1 : 0;
  layout.setContentsMargins(margin, margin, margin, margin);
}

// As wide as its contents need, so that it only ever scrolls up and down, and that only in a low window.
class ColumnArea : public QScrollArea {
 public:
  ColumnArea() {
    setObjectName("ToolColumn");
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  QSize minimumSizeHint() const override {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {widget() ? widget()->minimumSizeHint().width() + scrollBar : 0, 0};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }
};

// Gives the map all the height there is, and the column what is left of the width. Where the window is too low for
// the column, which then scrolls in any case, and the column also leaves the map less width than height, the column
// is narrowed; so it is where the window is too narrow for the column beside the smallest map. It lies in a panel
// that scrolls, for a window manager that tiles the window may make it narrower still than that (i3 4.22, at half
// the screen), and then the map and the column are scrolled to rather than laid over each other.
class MapAndColumn : public QWidget {
 public:
  MapAndColumn(MapPane* pane, QWidget* column, QScrollArea* middle, std::function<void(bool)> narrow)
      : pane_(pane), column_(column), middle_(middle), narrow_(std::move(narrow)) {
    auto* row = Across({pane, column});
    row->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    row->setSpacing(2 * kWindowMargin);
    row->setStretch(0, kMapStretch);
    row->setStretch(1, 1);
    setLayout(row);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    pane_->setMaximumWidth(pane_->WidthFor(height() - 2 * kWindowMargin));
    JudgeNarrowing();
  }

  // The panel's view is the room: this is never narrower than its least width, and the view may be.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ParentChange && parentWidget()) parentWidget()->installEventFilter(this);
    return QWidget::event(event);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) JudgeNarrowing();
    return false;
  }

 private:
  void JudgeNarrowing() {
    if (!middle_->widget()) return;
    const int high = height() - 2 * kWindowMargin;
    const int wide = parentWidget() ? std::min(width(), parentWidget()->width()) : width();
    // What the column needs as it is laid out first; narrowed, it needs less width and more height.
    if (!narrowed_) {
      wide_ = column_->minimumSizeHint();
      wide_.rheight() += middle_->widget()->minimumSizeHint().height();
    }
    const int besideTheColumn = wide - 4 * kWindowMargin - wide_.width();
    const bool low = high < wide_.height();
    const bool mapShort = besideTheColumn < pane_->WidthFor(high);
    const bool cramped = besideTheColumn < pane_->minimumWidth();
    if (((low && mapShort) || cramped) == narrowed_) return;
    narrowed_ = !narrowed_;
    // Once the layout that resized this has finished, or it would keep the sizes that it found.
    QTimer::singleShot(0, this, [this, narrow = narrowed_] { narrow_(narrow); });
  }

 private:
  static constexpr int kMapStretch = 100;

  MapPane* pane_;
  QWidget* column_;
  QScrollArea* middle_;
  std::function<void(bool)> narrow_;
  bool narrowed_ = false;
  QSize wide_;
};

}  // namespace

MapWindow::MapWindow(const QString& name, Workspace& work, MapState& state, const ChainPalette& palette)
    : Window(name, &work),
      work_(work),
      state_(state),
      palette_(palette),
      pane_(new MapPane),
      column_(Panel(Stack({}))),
      middle_(new ColumnArea) {
  Tighten(*column_->layout());
  column_->layout()->addWidget(middle_);
  setCentralWidget(
      new ScrollingPanel(new MapAndColumn(pane_, column_, middle_, [this](bool narrow) { NarrowColumn(narrow); })));
  work.KeepCaptionOn(*this);
  ConnectPicture();
  Events().OnActivated([this] { Activated(); });
  connect(&work, &Workspace::RecordsChanged, this, [this] {
    ExtendChainColors(Data(), facColors_);
    Picture1().Refresh();
  });
  connect(&work, &Workspace::ModelReplaced, this, &MapWindow::PutAway);
}

void MapWindow::ConnectPicture() {
  Picture* picture = &Picture1();
  picture->SetScene([this](PicturePainter& painter) {
    if (state_.View.IsFramed()) DrawMap(painter);
  });
  picture->SetOverlay([this](PicturePainter& painter) {
    for (const MapTool* tool : tools_)
      if (tool->IsOn()) tool->DrawOverlay(painter);
  });
  connect(&streets_, &StreetImage::Changed, picture, &Picture::Refresh);
  connect(picture, &Picture::Resized, this, &MapWindow::UpdateStreets);
  connect(picture, &Picture::Pressed, this, [this](QPointF point) {
    Events().Flush();  // The press may be the one that activates the window.
    pressedTool_ = state_.View.IsFramed() ? FirstToolOn() : nullptr;
    UseTool(&MapTool::Press, point);
  });
  connect(picture, &Picture::Dragged, this, [this](QPointF point) { UseTool(&MapTool::Move, point); });
  connect(picture, &Picture::Released, this, [this](QPointF point) {
    UseTool(&MapTool::Release, point);
    pressedTool_ = nullptr;
  });
}

void MapWindow::SetToolColumn(const ToolColumn& column) {
  const auto part = [this](const std::vector<FormItem>& items) {
    QWidget* panel = Panel(Stack(items));
    QFont small = font();
    small.setPointSizeF(kColumnFontPoints);
    panel->setFont(small);
    for (QLayout* layout : panel->findChildren<QLayout*>()) Tighten(*layout);
    return panel;
  };
  auto& parts = static_cast<QBoxLayout&>(*column_->layout());
  if (!column.head.empty()) parts.insertWidget(0, head_ = part(column.head));
  middle_->setWidget(part(column.middle));
  if (!column.foot.empty()) parts.addWidget(part(column.foot));
}

// The foot keeps its layout: it is always in view, and should take little of the height.
void MapWindow::NarrowColumn(bool narrow) {
  for (QWidget* part : {head_, middle_->widget()}) {
    if (!part) continue;
    for (QLayout* layout : part->findChildren<QLayout*>())
      if (auto* narrowing = dynamic_cast<Narrowing*>(layout)) narrowing->SetNarrow(narrow);
  }
  middle_->widget()->layout()->activate();
  middle_->updateGeometry();  // A scroll area does not pass on that its contents' size changed.
}

bool MapWindow::Open(bool withModMap) {
  if (!Data().HasMarket()) {
    ShowMessage("There must be facilities and sectors to display paths");
    return false;
  }
  EndTools();
  if (buttons_.contains(MapCommand::ModMap)) buttons_[MapCommand::ModMap]->setVisible(withModMap);
  state_.View = {};
  if (!isVisible()) resize(work_.MainWindow().size());
  PresentMaximized();
  Activated();
  SetMapFrame();
  return true;
}

// The model may have been edited, and the shared state changed, while the user was away.
void MapWindow::Activated() {
  facColors_ = ChainColorsByFacility(Data(), palette_);
  Repaint();
}

void MapWindow::Exit() {
  if (!ReadyToLeave()) return;
  PutAway();
  if (work_.MainWindow().isVisible()) work_.MainWindow().Present();
}

void MapWindow::PutAway() {
  EndTools();
  hide();
  streets_.Clear();
  streetsDrawnFor_.reset();
}

void MapWindow::closeEvent(QCloseEvent* event) {
  Guarded(ClickContext("cmdExit"), [this] { Exit(); });
  event->setAccepted(isHidden());
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && MapDrawing())
    streets_.Stop();
  else
    Window::keyPressEvent(event);
}

void MapWindow::Repaint() {
  pane_->ShowView(state_.View, state_.ShowRuler);
  ShowCaptions();
  UpdateStreets();
  Picture1().Refresh();
}

void MapWindow::Redraw() {
  streetsDrawnFor_.reset();
  Repaint();
}

void MapWindow::UpdateStreets() {
  const StreetKey key{state_.View, Picture1().size(), state_.ShowMap && state_.View.IsFramed() && isVisible()};
  if (key == streetsDrawnFor_) return;
  streetsDrawnFor_ = key;
  pane_->ShowView(state_.View, state_.ShowRuler);
  if (key.shown)
    streets_.Draw(StreetDrawing(state_.Streets, Data(), state_.View), Picture1());
  else
    streets_.Clear();
}

bool MapWindow::ChangeView(const ViewChange& view) {
  if (!view) {
    ShowMessage(view.error());
    return false;
  }
  state_.View = *view;
  Redraw();
  return true;
}

bool MapWindow::RefusedWhileDrawing() const {
  if (!MapDrawing()) return false;
  ShowMessage("Cannot change zoom while drawing map.  Pressing the Esc key will stop the drawing of streets.");
  return true;
}

void MapWindow::ToggleTool(MapTool& tool) {
  const bool on = !tool.IsOn();
  if (on) EndTools();
  tool.SetOn(on);
}

void MapWindow::EndToolsBut(std::initializer_list<const MapTool*> spared) {
  for (MapTool* tool : tools_)
    if (std::ranges::count(spared, tool) == 0) tool->SetOn(false);
}

MapTool* MapWindow::FirstToolOn() const {
  const auto first = std::ranges::find_if(tools_, &MapTool::IsOn);
  return first == tools_.end() ? nullptr : *first;
}

void MapWindow::ToolSwitched(const MapTool& tool) {
  if (pressedTool_ == &tool) pressedTool_ = nullptr;
  const MapTool* first = FirstToolOn();
  Picture1().setCursor(first ? first->Pointer() : Qt::ArrowCursor);
  Picture1().update();
}

void MapWindow::UseTool(void (MapTool::*step)(QPointF), QPointF point) {
  if (pressedTool_) Guarded(ClickContext("Picture1"), [&] { (pressedTool_->*step)(point); });
}

}  // namespace tarvo
