// What commands see of the main window: the open model, the checks before a command, and ways to show a result.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "desktop/grids/data_grids.h"
#include "desktop/mainwindow/menus.h"
#include "desktop/mainwindow/recent_files.h"
#include "desktop/platform/windows/status.h"
#include "desktop/platform/windows/window.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// A feature's own windows and state take the workspace as their owner.
class Workspace : public QObject {
  Q_OBJECT

 public:
  using Command = std::function<void()>;
  using Calculation = std::function<void(Model&, Feedback&)>;

  explicit Workspace(Window& window);
  ~Workspace() override;

  // These stay at one address for the whole run, whatever model is opened.
  Model& Data() { return model_; }
  const Model& Data() const { return model_; }
  Installation& System() { return installation_; }
  const Installation& System() const { return installation_; }
  Feedback& User() { return feedback_; }
  DataGrids& Grids() { return grids_; }
  Window& MainWindow() { return window_; }
  RecentFiles& Recent() { return recent_; }

  bool ModelLoaded() const;
  const QString& ModelPath() const { return modelPath_; }  // Empty until the model has a file.
  QString ModelStem() const;
  QString Caption() const;  // Of every window that shows the model.
  const QString& ReportCode() const { return reportCode_; }
  float Cutoff() const { return installation_.SysSettings.MSCutoff; }

  // Where file dialogs start: the default file path, else `otherwise` when given, else the model's folder, else the
  // samples.
  QString DefaultFolder(const QString& otherwise = {}) const;

  // Makes a menu item Run `command`. `context` opens the text of the "Error" box, when it is not the usual one.
  void Bind(const QString& menuItem, Command command, const QString& context = {});
  QAction& MenuAction(const QString& menuItem) { return menus_.Action(menuItem); }

  // Runs a command under the hourglass, unless another is running; a failure ends in the "Error" box. One refused
  // for want of memory first gives back the results that it made and what the allocator keeps of them, so that
  // the work kept before it, a save above all, can still be done.
  void Run(const QString& context, const Command& command);

  // Each of these returns whether the command may go on, and has told the user why not.
  bool CheckLast();                         // Stores what is being typed, in a field or a grid.
  bool EnsureMktCalc();                     // CheckLast, then up-to-date results.
  bool PrepareReport(const QString& code);  // EnsureMktCalc, with the market check in either mode.
  bool CheckTotals();                       // The market check, with the totals shown on their page.

  // A further condition of CheckLast, for a field whose refusal must stop a command. It comes before the
  // active field is stored.
  void AddCheck(std::function<bool()> check) { checks_.push_back(std::move(check)); }

  // For a window that holds unsaved work of its own. MayQuit asks each in turn.
  void AddQuitCheck(std::function<bool()> check) { quitChecks_.push_back(std::move(check)); }
  bool MayQuit() const;

  // For whatever may route the trips anew: a sister pair that it complains of is then shown.
  void Calculate(const Calculation& calculation);

  // CalcMkt, with the grids showing what it changed.
  void Recalculate();

  // The code given to PrepareReport names the report's exported files. It takes effect only here, so that a
  // cancelled command cannot put its name on the report before.
  void ShowReport(Sheet report);
  void ShowPage(Page page) { emit PageWanted(page); }

  // Gives the focus to the control of that name, on whichever page it stands.
  void FocusField(const QString& name) { emit FieldWanted(name); }

  // The window takes the Caption, now and whenever it changes.
  void KeepCaptionOn(QWidget& window) const;

  // After changing records: their grids follow, and the next calculation goes back as far as `stale`.
  void TablesChanged(DataTables tables, Stale stale = Stale::Nothing);

  // After a calculation that changed the facilities, such as a fit: their grid follows, with its results.
  void FacilitiesRecalculated();

  // After changing the header or the mode: the header pages and the grids' layouts follow.
  void HeaderChanged();

  // Swaps in a model that was read from `path`, or a new one without a path.
  void ReplaceModel(Model model, const QString& path);

  // While no model is loaded: an empty one with the header file's values stands in.
  void ShowDefaults();

  // After any save, which stamps the header and dates the file.
  void NoteSaved() { emit Saved(); }

  // After a save under another name; empty when the model no longer belongs to any file.
  void SetModelPath(const QString& path);

  // Whether Save Model may use the model's path. A refused name forbids it until there is another.
  bool Savable() const { return savable_; }
  void ForbidSave() { savable_ = false; }

  void RefreshMenus();

 signals:
  void ModelReplaced();
  void HeaderEdited();
  void RecordsChanged();  // By a command or in a grid.
  void Saved();
  void CaptionChanged(const QString& caption);
  void TotalsChecked();
  void ReportReady(tarvo::Sheet* report);  // The receiver moves from it: a report can be very large.
  void PageWanted(tarvo::Page page);
  void FieldWanted(const QString& name);

 private:
  void Install(Model model, const QString& path);
  bool Holds(When condition) const;

  Window& window_;
  Model model_;
  Installation installation_;
  ScreenFeedback feedback_;
  DataGrids grids_;
  Menus menus_;
  RecentFiles recent_;
  std::vector<std::function<bool()>> checks_, quitChecks_;
  QString modelPath_;
  QString preparedCode_;
  QString reportCode_;
  bool opened_ = false;  // Read from a file or created, rather than grown from imports.
  bool savable_ = false;
  bool running_ = false;
  int installs_ = 0;  // Of a model in place of another, which a refused command does not undo.
};

}  // namespace tarvo
