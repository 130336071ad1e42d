// A mouse mode of the path window that edits the model.
#pragma once

#include "desktop/maps/canvas/map_tool.h"
#include "engine/model/model.h"

namespace tarvo {

class FrmDP;

class PathTool : public MapTool {
 public:
  explicit PathTool(FrmDP& window);

  // The tool's button, which switches it off, or on in place of the other tools.
  QPushButton* MakeButton(const QString& name, const QString& caption);

  // An edit begins only once the grids have stored what was typed into them.
  void Press(QPointF point) final;

 protected:
  FrmDP& PathWindow() const { return window_; }
  Model& Data() const;

  // The two steps of switching on, before and after the other tools end. False leaves this one off.
  virtual bool Confirm() { return true; }
  virtual bool Prepare() { return true; }

  // After the button has switched the tool off.
  virtual void Dismissed() {}

  virtual void Begin(QPointF point) = 0;

 private:
  void Toggle();

  FrmDP& window_;
};

}  // namespace tarvo
