// What the map windows share. A setting made in one window holds in the next; none of it is saved.
#pragma once

#include "desktop/mainwindow/workspace.h"
#include "engine/maps/map_view.h"
#include "engine/maps/street_map.h"
#include "engine/maps/themes.h"

namespace tarvo {

// What the thematic dialog shows, and the legend after it.
struct ThemeChoice {
  int field = 0;  // In ThemeFields; 0 for none.
  ThresholdTexts thresholds;
};

// What the selection dialog shows.
struct SelectionChoice {
  int field = 0;       // In SelectionFields; 0 for none.
  int comparison = 0;  // A Comparison; 0 for none.
  QString value = "0";
};

struct MapState {
  MapView View;

  bool ShowRuler = false;  // Else the distance grid.
  bool ShowMap = false;    // The street map.
  bool ShowBarriers = false;
  bool ShowSisBars = false;
  bool ShowSecKeys = false;
  bool ShowFacKeys = false;

  // The colourings of sector nodes, in order of precedence. With none on, all nodes are green.
  bool ShowSelSectors = false;  // Only sectors whose SecThemeClass is not 0 get a node.
  bool ThematicOn = false;      // SecThemeClass holds classes.
  bool LifestyleColorOn = false;
  bool LSProfileOn = false;  // By the weights of one facility; only the market-share window draws this one.
  bool ThematicLegendOn = false;
  Table<int> SecThemeClass;  // Shorter than the sector table when sectors were added since.

  ThemeChoice Theme;
  SelectionChoice Selection;
  StreetMap Streets;

  bool IsSelected(int sec) const { return SecThemeClass.Has(sec) && SecThemeClass[sec] != 0; }
  void ShowPlainSectors() { ShowSelSectors = ThematicOn = LifestyleColorOn = false; }
  void ShowKeysAndRuler() { ShowFacKeys = ShowSecKeys = ShowRuler = true; }
};

// Call it once, before binding the features that show maps. The workspace owns the state, and whatever in it
// belongs to one model is forgotten when the model is replaced.
MapState& CreateMapState(Workspace& work);

}  // namespace tarvo
