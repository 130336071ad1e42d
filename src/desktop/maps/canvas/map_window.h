// A window with a map on the left and a column of tools on the right. It frames, zooms, pans and prints the map;
// a subclass lays out the column, lists its tools and adds to the painting:
//
//   FrmXY::FrmXY(Workspace& work, MapState& state) : MapWindow("FrmXY", work, state) {
//     SetTools({&Zoom(), &Pan(), &rings_});
//     SetToolColumn({.middle = {rings_.ShowOn(Button("cmdRing", "Rings", [this] { ToggleTool(rings_); })), kStretch},
//                    .foot = {MapFunctions()}});
//   }
//
// Nothing is ever erased: change the state, then Repaint.
#pragma once

#include <QGridLayout>
#include <QScrollArea>
#include <map>
#include <vector>

#include "desktop/maps/canvas/map_display.h"
#include "desktop/maps/canvas/map_pane.h"
#include "desktop/maps/canvas/street_image.h"
#include "desktop/maps/canvas/view_tools.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/window.h"

namespace tarvo {

// What the buttons common to the map windows do.
enum class MapCommand {
  Zoom,
  ZoomOut,
  FullView,
  MoveMap,
  Redraw,
  Grid,
  FacKeys,
  SecKeys,
  Barriers,
  SisBars,
  ModMap,
  Print,
  Exit,
};

// The tools of a map window, from top to bottom. Where the window is too low for them all, the middle scrolls; the
// head and the foot, with the buttons that close the window, stay in view.
struct ToolColumn {
  std::vector<FormItem> head;
  std::vector<FormItem> middle;
  std::vector<FormItem> foot;
};

// A part of the head or the middle of the tool column that can be laid out narrower. In a window too low for the whole
// column, which then scrolls in any case, and too narrow for the map to have the height, each such part narrows it.
class Narrowing {
 public:
  virtual ~Narrowing() = default;
  virtual void SetNarrow(bool narrow) = 0;
};

// Buttons or options in `columns` equal cells to a row, in the order given: along each row, or down each column. A null
// leaves its cell empty. Narrow, it has half the columns.
class ControlGrid : public QGridLayout, public Narrowing {
 public:
  enum class Reading { Across, Down };

  ControlGrid(int columns, std::vector<QWidget*> controls, Reading reading = Reading::Across);

  void SetNarrow(bool narrow) override { Place(narrow ? (columns_ + 1) / 2 : columns_); }

 private:
  void Place(int columns);

  int columns_;
  std::vector<QWidget*> controls_;
  Reading reading_;
};

// Side by side; narrow, one above the other.
class FoldingRow : public QBoxLayout, public Narrowing {
 public:
  explicit FoldingRow(const std::vector<FormItem>& items);

  void SetNarrow(bool narrow) override;
};

class MapWindow : public Window {
 public:
  // The workspace owns the window.
  MapWindow(const QString& name, Workspace& work, MapState& state, const ChainPalette& palette = kChainPalette);

  // Shows the window maximised, with the full view and every tool off; its activation handlers have then run.
  // `withModMap` shows the "Mod Map" button. A model without facilities or sectors is refused with a message.
  bool Open(bool withModMap = false);

  // Hides the window and returns to the main one, if ReadyToLeave agrees. The close box does the same.
  void Exit();

  Workspace& Work() const { return work_; }
  Model& Data() const { return work_.Data(); }
  MapState& State() const { return state_; }
  Picture& Picture1() const { return pane_->Picture1(); }

  // After a change of a flag, a label or a record. It is cheap: the streets are not drawn again.
  // Activation and Workspace::TablesChanged repaint by themselves.
  void Repaint();

  // Repaint, with the streets drawn afresh. Every change of the view comes here.
  virtual void Redraw();

  // Shows the view, or the message that refused it. Returns whether the view was taken.
  bool ChangeView(const ViewChange& view);
  void SetMapFrame() { ChangeView(FullView(Data())); }

  // True while a large street map is still being drawn; Esc stops that.
  bool MapDrawing() const { return streets_.MapDrawing(); }

  // MapDrawing, with the message that a zoom must wait.
  bool RefusedWhileDrawing() const;

  ZoomBoxTool& Zoom() { return zoom_; }
  PanTool& Pan() { return pan_; }

  // Switches the tool off, or on in place of all others. For other rules use MapTool::SetOn.
  void ToggleTool(MapTool& tool);
  void EndTools() { EndToolsBut({}); }
  void EndToolsBut(std::initializer_list<const MapTool*> spared);

 protected:
  // The column is set in a small font with little spacing, as it has little room on a small screen.
  void SetToolColumn(const ToolColumn& column);

  // Every tool of the window, the zoom and the pan included. A press goes to the first one that is on.
  void SetTools(std::vector<MapTool*> tools) { tools_ = std::move(tools); }

  // The command's button, made at the first call. Those for the grid and the barriers keep their own captions true.
  QPushButton* CommandButton(MapCommand command);

  // The buttons of all commands in one group, for a window without a layout of its own for them.
  QGroupBox* MapFunctions();

  // The sister bars' button too then names what its next click will do; otherwise its caption is fixed.
  void FollowSisBarsInCaption() { sisBarCaptionFollows_ = true; }

  // Run by the command's button. Override it to do something first, such as ending tools or asking to save.
  // Zoom and FullView do not get here while the streets are being drawn.
  virtual void Perform(MapCommand command);

  // DrawMapDisplay of the Scene. Override it to paint labels and marks on top, or another picture altogether.
  // The model may have been edited in the main window since the map was opened, and its results may be stale.
  virtual void DrawMap(PicturePainter& painter) const { DrawMapDisplay(painter, Scene()); }
  virtual MapScene Scene() const { return {Data(), state_, streets_.Image(), facColors_}; }

  // Questions and tidying up before Exit; false keeps the window open. When the model is replaced the window
  // is hidden without this.
  virtual bool ReadyToLeave() { return true; }

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class MapTool;

  // What the street image was drawn for.
  struct StreetKey {
    MapView view;
    QSize size;
    bool shown = false;

    bool operator==(const StreetKey&) const = default;
  };

  void ConnectPicture();
  void NarrowColumn(bool narrow);
  void Activated();
  void PutAway();
  void Toggle(bool& flag);
  void ShowCaptions();
  void UpdateStreets();
  MapTool* FirstToolOn() const;
  void ToolSwitched(const MapTool& tool);
  void UseTool(void (MapTool::*step)(QPointF), QPointF point);

  Workspace& work_;
  MapState& state_;
  ChainPalette palette_;
  Table<Rgb> facColors_;
  MapPane* pane_;
  QWidget* column_;
  QWidget* head_ = nullptr;
  QScrollArea* middle_;
  std::map<MapCommand, QPushButton*> buttons_;
  bool sisBarCaptionFollows_ = false;

  StreetImage streets_;
  std::optional<StreetKey> streetsDrawnFor_;

  ZoomBoxTool zoom_{*this};
  PanTool pan_{*this};
  std::vector<MapTool*> tools_{&zoom_, &pan_};
  MapTool* pressedTool_ = nullptr;
};

}  // namespace tarvo
