// The buttons common to the map windows, and what they do.

#include "desktop/maps/canvas/layer_dialogs.h"
#include "desktop/maps/canvas/map_window.h"
#include "desktop/platform/pictures/printing.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {
namespace {

// A map button: what it performs, the name of its control, and the caption that it starts with.
struct CommandEntry {
  MapCommand command;
  const char* name;
  const char* caption;
};

// CommandButton looks a command up here and uses the result unchecked, so each command it is asked
// for needs an entry. MapFunctions adds the buttons in this order.
constexpr CommandEntry kCommands[] = {
    {MapCommand::Zoom, "cmdZoom", "Zoom"},
    {MapCommand::ZoomOut, "cmdZoomOut", "Zoom Out"},
    {MapCommand::FullView, "cmdFullView", "Full View"},
    {MapCommand::MoveMap, "cmdMoveMap", "Move Map"},
    {MapCommand::FacKeys, "cmdFacMK", "Fac MK"},
    {MapCommand::SecKeys, "cmdSecMK", "Sec MK"},
    {MapCommand::Grid, "cmdGrid", "Ruler"},
    {MapCommand::Redraw, "cmdRedraw", "Redraw"},
    {MapCommand::Barriers, "cmdHideBar", "Hide Barriers"},
    {MapCommand::SisBars, "cmdShowSisBar", "Show Sis Bar"},
    {MapCommand::Print, "cmdPrint", "Print"},
    {MapCommand::Exit, "cmdExit", "Exit"},
    {MapCommand::ModMap, "cmdMap", "Mod Map"},
};

constexpr int kFunctionColumns = 4;

}  // namespace

ControlGrid::ControlGrid(int columns, std::vector<QWidget*> controls, Reading reading)
    : columns_(columns), controls_(std::move(controls)), reading_(reading) {
  Place(columns_);
}

// Can be called again with another number of columns. Deleting a layout item leaves its widget
// alive, so the same controls are simply placed anew.
void ControlGrid::Place(int columns) {
  while (QLayoutItem* item = takeAt(0)) delete item;
  // A QGridLayout does not lose columns once it has had them, so those beyond the new number get
  // stretch 0. Going from 4 to 2 columns, columns 2 and 3 would otherwise keep their share of the
  // width.
  for (int column = 0; column < std::max(columns, columnCount()); ++column) setColumnStretch(column, column < columns);
  const int count = int(controls_.size());
  // Rounded up: 13 controls in 4 columns need (13 + 3) / 4 = 4 rows.
  const int rows = (count + columns - 1) / columns;
  // Across, each row of the widest grid is broken into rows of its own, so that what it groups stays together.
  const int rowsPerRow = (columns_ + columns - 1) / columns;
  for (int cell = 0; cell < count; ++cell) {
    // A null control leaves its cell empty but still counts, so those after it keep their places.
    if (!controls_[cell]) continue;
    if (reading_ == Reading::Down) {
      addWidget(controls_[cell], cell % rows, cell / rows);
    } else {
      // With 4 columns at the widest and 2 now, each wide row becomes 2 rows. Cell 6 stood in wide
      // row 1 at position 2, so it goes to row 1 * 2 + 2 / 2 = 3, column 0.
      const int along = cell % columns_;
      addWidget(controls_[cell], cell / columns_ * rowsPerRow + along / columns, along % columns);
    }
  }
}

FoldingRow::FoldingRow(const std::vector<FormItem>& items) : QBoxLayout(LeftToRight) {
  for (const FormItem& item : items) {
    if (const auto* widget = std::get_if<QWidget*>(&item)) {
      addWidget(*widget);
    } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
      addLayout(*layout);
    } else {
      // Whatever is neither a widget nor a layout becomes room, which SetNarrow later finds again
      // as a spacer item.
      addStretch(1);
    }
  }
}

// The room between the parts grows across only; a box would turn it to grow downwards.
void FoldingRow::SetNarrow(bool narrow) {
  setDirection(narrow ? TopToBottom : LeftToRight);
  for (int item = 0; item < count(); ++item) {
    if (QSpacerItem* room = itemAt(item)->spacerItem()) {
      room->changeSize(0, 0, narrow ? QSizePolicy::Minimum : QSizePolicy::Expanding, QSizePolicy::Minimum);
      setStretch(item, narrow ? 0 : 1);
    }
  }
}

// Makes a button at the first request and returns the same one afterwards. The reference into
// buttons_ is what records it there for ShowCaptions.
QPushButton* MapWindow::CommandButton(MapCommand command) {
  QPushButton*& button = buttons_[command];
  if (button) return button;
  const CommandEntry& entry = *std::ranges::find(kCommands, command, &CommandEntry::command);
  button = Button(entry.name, entry.caption, [this, command] {
    // RefusedWhileDrawing is asked for these two commands only; the others go straight to Perform.
    const bool zooms = command == MapCommand::Zoom || command == MapCommand::FullView;
    if (!(zooms && RefusedWhileDrawing())) Perform(command);
  });
  // Each of these tools is given its button, so this must happen where the button is made.
  if (command == MapCommand::Zoom) zoom_.ShowOn(button);
  if (command == MapCommand::MoveMap) pan_.ShowOn(button);
  if (command == MapCommand::Print || command == MapCommand::Exit) Bold(button);
  return button;
}

QGroupBox* MapWindow::MapFunctions() {
  std::vector<QWidget*> buttons;
  for (const CommandEntry& entry : kCommands) buttons.push_back(CommandButton(entry.command));
  return Group("Map Functions", new ControlGrid(kFunctionColumns, buttons));
}

// A caption names what the next click will show.
void MapWindow::ShowCaptions() {
  const QString gridKindText = Data().ModelHdr.InMiles() ? "Mile Grid" : "KM Grid";
  // Only buttons made so far are in the map, so a window without some of them needs no special
  // case.
  for (const auto& [command, button] : buttons_) {
    // While the ruler is shown the button offers the grid, in the model's own unit, since
    // DrawScale draws one or the other.
    if (command == MapCommand::Grid) button->setText(state_.ShowRuler ? gridKindText : "Ruler");
    if (command == MapCommand::Barriers) button->setText(state_.ShowBarriers ? "Hide Barriers" : "Show Barriers");
    if (command == MapCommand::SisBars && sisBarCaptionFollows_)
      button->setText(state_.ShowSisBars ? "Hide Sis Bar" : "Show Sis Bar");
  }
}

// `flag` is a member of state_, changed in place, so the repaint that follows already sees the new
// value.
void MapWindow::Toggle(bool& flag) {
  flag = !flag;
  Repaint();
}

void MapWindow::Perform(MapCommand command) {
  switch (command) {
    case MapCommand::Zoom: return ToggleTool(zoom_);
    case MapCommand::ZoomOut: ChangeView(ZoomOut(state_.View)); return;
    case MapCommand::FullView: return SetMapFrame();
    case MapCommand::MoveMap: return ToggleTool(pan_);
    case MapCommand::Redraw: return Redraw();
    case MapCommand::Grid: return Toggle(state_.ShowRuler);
    case MapCommand::FacKeys: return Toggle(state_.ShowFacKeys);
    case MapCommand::SecKeys: return Toggle(state_.ShowSecKeys);
    case MapCommand::Barriers: return Toggle(state_.ShowBarriers);
    case MapCommand::SisBars: return Toggle(state_.ShowSisBars);
    case MapCommand::ModMap:
      // Stopped before the window opens, because that window writes to the street settings. Its
      // answer is not used: Redraw follows a cancel too, as the streets have been stopped by then.
      streets_.Stop();
      AskMapLayers(work_, state_.Streets);
      return Redraw();
    case MapCommand::Print:
      // The window's object name goes into the error text, so that a failed print shows which map
      // it came from.
      Guarded(" " + objectName() + " CmdPrint - Error # ", [this] { PrintWindow(*this); });
      return;
    case MapCommand::Exit: return Exit();
  }
}

}  // namespace tarvo
