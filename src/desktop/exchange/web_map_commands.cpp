/*
 * Writes the market into a web page on the disk and opens that page in a browser window, once for
 * the street map and once for the earth view. A WebMap holds the functions in which the two
 * differ, and ShowWebMap runs the same steps for both: check the room, find the path, write the
 * page, show it. The window is reached through a LazyWindow, so binding the commands does not make
 * one.
 */
#include "desktop/exchange/web_map_commands.h"

#include <QMenuBar>

#include "desktop/exchange/browser_window.h"
#include "desktop/platform/pictures/printing.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/lazy_window.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/settings.h"
#include "engine/base/failure.h"
#include "engine/exchange/earth_page.h"
#include "engine/exchange/street_page.h"
#include "engine/maps/map_view.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

// Everything in which the two web maps differ.
struct WebMap {
  QString menuItem;
  QString (*pagePath)(const QString& modelStem, const QString& defaultFolder);
  void (*writePage)(Workspace& work, const QString& path, QPointF centre);
  BrowserWindow* (*makeWindow)(Workspace& work);
};

void WriteStreetMap(Workspace& work, const QString& path, QPointF centre) {
  const Model& model = work.Data();
  CreateGMfile(path, model, ReadLifestyleNames(SegmentScheme(model.ModelHdr), work.System().SysDir()), centre);
}

void WriteEarthView(Workspace& work, const QString& path, QPointF centre) {
  const QString apiKey = GetSetting("webmaps", "apikey", "TQXRN81HAZ64BKL");
  // The size given to the page is the main window's, as the browser window is reached only after
  // the page is written.
  WriteEarthPage(path, work.Data(), {centre, work.MainWindow().size(), apiKey});
}

void ExplainNewMarkers() {
  ShowMessage(
      "To add a marker to a new location click on the map at that location.  "
      "Putting your cursor on the new marker will show you the latitude and longitude.  "
      "Clicking on the new marker will open an information box with the location.  "
      "The information in the box can be copied using control C.  "
      "You can create as many new markers as you wish but only the last created information box will be available.");
}

BrowserWindow* MakeStreetWindow(Workspace& work) {
  auto* window = new BrowserWindow("frmGM", "Google Maps in Tarvo", &work);
  // The commands sit on the window's own menu bar, so the pointer that they capture does not
  // outlive the window.
  MenuCommand(window->menuBar(), "mnuCloseGM", "Close Goggle Maps Window", [window] { window->close(); });
  MenuCommand(window->menuBar(), "mnuNewLocation", "New Location Information", ExplainNewMarkers);
  MenuCommand(window->menuBar(), "mnuPrintGM", "Print",
              [window] { Guarded(" FrmGM mnuPrint - Error # ", [window] { PrintWindow(*window); }); });
  return window;
}

BrowserWindow* MakeEarthWindow(Workspace& work) {
  auto* window = new BrowserWindow("frmGE", "Google Earth in Tarvo", &work);
  MenuCommand(window->menuBar(), "mnuCloseGE", "Close Goggle Earth Window", [window] { window->close(); });
  return window;
}

// A market without an extent is still shown, about 0, 0.
QPointF MarketCentre(const Model& model) {
  const ViewChange bound = FindMapBound(model);
  if (bound) return bound->Centre();
  ShowMessage(bound.error());
  return {};
}

void ShowWebMap(Workspace& work, const WebMap& map, const LazyWindow<BrowserWindow>& window) {
  // Asked first, so that a refusal leaves no page written and no window opened.
  if (const auto why = WhyNoRoomForAPage(CurrentProcessRoom())) return ShowMessage(*why);
  const QString path = map.pagePath(work.ModelStem(), work.DefaultFolder());
  try {
    map.writePage(work, path, MarketCentre(work.Data()));
  } catch (const Failure& failure) {
    // A page that could not be written is not shown; the browser window is left alone.
    return ShowMessage("form1 - sub " + map.menuItem + "_click - Problem with " + path + "\n\n" + failure.what());
  }
  window->Navigate(path);
}

void BindWebMap(Workspace& work, const WebMap& map) {
  // Both functions copy `map`, because BindWebMaps passes a temporary that is gone by the time a
  // command runs. The workspace is held by reference and must outlive the commands.
  const LazyWindow<BrowserWindow> window([&work, map] { return map.makeWindow(work); });
  work.Bind(map.menuItem, [&work, map, window] { ShowWebMap(work, map, window); });
}

}  // namespace

void BindWebMaps(Workspace& work) {
  BindWebMap(work, {"mnuDisplayGM", GMPagePath, WriteStreetMap, MakeStreetWindow});
  BindWebMap(work, {"mnuDisplayGE", GEPagePath, WriteEarthView, MakeEarthWindow});
}

}  // namespace tarvo
