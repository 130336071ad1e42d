// The path window's column of tools, from top to bottom.

#include "desktop/maps/path/path_window.h"

namespace tarvo {
namespace {

constexpr int kButtonColumns = 4;
constexpr int kToolColumns = 5;
constexpr int kInfoIndent = 8;

// Returns the same control with its type kept, so that a call can stand inside addWidget or be
// assigned to a QGroupBox pointer.
template <class Control>
Control* Tinted(Control* control, Rgb color) {
  QPalette palette;
  // The disabled state is left out on purpose of contrast: a control that is switched off does not
  // take the tint from here.
  palette.setColor(QPalette::Active, QPalette::WindowText, color);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
  control->setPalette(palette);
  return control;
}

QGroupBox* Frame(const QString& name, const QString& title, Rgb color, QLayout* contents) {
  // Qt passes a widget's palette on to its children, so the frame's colour can reach the options
  // inside it as well as the title.
  QGroupBox* frame = Tinted(Group(title, contents), color);
  frame->setObjectName(name);
  return frame;
}

}  // namespace

QLayout* FrmDP::KeysAndExit() {
  using enum GroupKind;
  auto* keys = new QGridLayout;
  keys->addWidget(Tinted(Bold(Label("Facility", "lblFacil")), kFacilityColor), 0, 0);
  // The finder made this box and goes on reading it; the grid only places it, and the widget that
  // gets the layout becomes its parent.
  keys->addWidget(finder_.Box(Facilities), 0, 1);
  keys->addWidget(Tinted(Bold(Label("Sector", "lblsector")), kSectorColor), 1, 0);
  keys->addWidget(finder_.Box(Sectors), 1, 1);
  keys->addWidget(Button("cmdFacZoom", "Fac Zoom", [this] { finder_.ZoomOn(Facilities); }), 0, 2);
  keys->addWidget(Button("cmdSecZoom", "Sec Zoom", [this] { finder_.ZoomOn(Sectors); }), 1, 2);
  // Nothing stands in column 3; it takes up the spare width, so that the labels, boxes and zoom
  // buttons stay close together.
  keys->setColumnStretch(3, 1);
  auto* buttons = new QGridLayout;
  buttons->addWidget(CommandButton(MapCommand::Print), 0, 0);
  buttons->addWidget(CommandButton(MapCommand::Exit), 0, 1);
  buttons->addWidget(Bold(Button("cmdSave", "Save Map", [this] { SaveMap(); })), 1, 0);
  buttons->addWidget(CommandButton(MapCommand::ModMap), 1, 1);

  // A remark must not resize the column, and with it the map.
  info_.remark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The Ignored policy frees only the width, so the height is fixed separately at one line of
  // text.
  info_.remark->setFixedHeight(fontMetrics().lineSpacing());
  info_.sector->setIndent(kInfoIndent);
  info_.remark->setIndent(kInfoIndent);
  QBoxLayout* info = Across({info_.facility, info_.sector});
  // The remark asks for no width of its own, so the stretch gives it what the two ends leave over.
  info->addWidget(info_.remark, 1);
  return Stack({new FoldingRow({keys, kStretch, buttons}), info});
}

QLayout* FrmDP::DisplayButtons() {
  // Takes a pointer to a method of SectorDisplay, so another button needs just a name, a caption
  // and a method without arguments.
  const auto button = [this](const char* name, const char* caption, void (SectorDisplay::*command)()) {
    return Button(name, caption, [this, command] { (sectors_.*command)(); });
  };
  QBoxLayout* surveys = Across({button("cmdCorrSec", "Shw Custmr Spotting  Sec", &SectorDisplay::ShowSurveyOfFacility),
                                button("cmdPrev", "prev", &SectorDisplay::ShowPreviousSurvey),
                                button("cmdNext", "next", &SectorDisplay::ShowNextSurvey)});
  // The long caption gets 2 of the 4 parts, half the row, and "prev" and "next" a quarter each, as
  // far as their minimum widths allow.
  surveys->setStretch(0, 2);
  for (const int step : {1, 2}) surveys->setStretch(step, 1);
  // "Thematic Off" and "Show All Sectors" both run ShowPlain, as does "Life  style  Off" in the
  // sector frame, so a change to that method reaches all three buttons.
  return Stack(
      {surveys,
       new ControlGrid(kButtonColumns, {button("CmdThematicOn", "Thematic Sector Nodes", &SectorDisplay::ShowTheme),
                                        button("cmdThematicOff", "Thematic Off", &SectorDisplay::ShowPlain),
                                        button("cmdShowSelSec", "Show Selected Sectors", &SectorDisplay::ShowSelection),
                                        button("cmdShowAllSec", "Show All Sectors", &SectorDisplay::ShowPlain)})});
}

QGroupBox* FrmDP::FacilityFrame() {
  // The flag is read at the click, not when the button is made, so each press asks for the
  // opposite of what is then on show. The button has no caption yet and is kept in a member so
  // that it can be reached later.
  closedButton_ = Button("cmdShowClosedFacils", {}, [this] { ShowClosed(!showClosedFacs_); });
  QLayout* buttons =
      new ControlGrid(kButtonColumns, {changeFacility_.MakeButton("cmdChgFac", changeFacility_.Caption()),
                                       newFacility_.MakeButton("cmdNewFac", "New Facil"),
                                       renumber_.MakeButton("cmdReNum", "Re num"), closedButton_});
  return Frame("Frame1", "Facility Information", kFacilityColor, Stack({labels_.FacilityOptions(), buttons}));
}

QGroupBox* FrmDP::SectorFrame() {
  // The button's first text comes from Caption(), the method that also renames it at each switch,
  // so the two cannot drift apart.
  QLayout* buttons =
      new ControlGrid(kButtonColumns, {changeSector_.MakeButton("cmdChgSec", changeSector_.Caption()),
                                       Button("cmdLife", "Life style Color", [this] { sectors_.ShowLifestyles(); }),
                                       Button("cmdLifeOff", "Life  style  Off", [this] { sectors_.ShowPlain(); }),
                                       labels_.VarIconSize()});
  return Frame("Frame2", "Sector Information", kSectorColor, Stack({labels_.SectorOptions(), buttons}));
}

QGroupBox* FrmDP::EditFrame() {
  QPushButton* moveSector = moveSector_.MakeButton("cmdMoveSec", "Move Sec");
  QPushButton* undoSector = Button("cmdUnmoveSec", "Undo s mv", [this] { moveSector_.Undo(); });
  // Both buttons are needed twice, here and in the grid, which is why they are made ahead of the
  // list.
  balanceOnly_ = {moveSector, undoSector};
  // The grid is five wide. The nullptr takes the fifth place, so that the five barrier buttons
  // stay together after the four for moving.
  std::vector<QWidget*> buttons{moveFacility_.MakeButton("cmdMoveFac", "Move Fac"),
                                Button("cmdUnmoveFac", "Undo f mv", [this] { moveFacility_.Undo(); }),
                                moveSector,
                                undoSector,
                                nullptr,
                                addBarrier_.MakeButton("cmdAddBar", "Add Barr"),
                                addCrosspoint_.MakeButton("cmdAddXpt", "Add  X pt"),
                                addWeights_.MakeButton("cmdAddWt", "Add bar wt"),
                                Button("cmdDelBar", "Del Barr", [this] { DeleteChosenBarrier(); }),
                                deleteCrosspoint_.MakeButton("cmdDelXpt", "Del  X pt")};
  return Group("Locations and Barriers", new ControlGrid(kToolColumns, buttons));
}

QGroupBox* FrmDP::ViewFrame() {
  using enum MapCommand;
  std::vector<QWidget*> buttons;
  // The list sets the order on screen, ten commands in a grid five wide. CommandButton gets
  // nothing but the command, so a button is added or moved by editing this list alone.
  for (const MapCommand command : {Zoom, ZoomOut, FullView, MoveMap, Redraw, FacKeys, SecKeys, Grid, Barriers, SisBars})
    buttons.push_back(CommandButton(command));
  return Group("Map Functions", new ControlGrid(kToolColumns, buttons));
}

}  // namespace tarvo
