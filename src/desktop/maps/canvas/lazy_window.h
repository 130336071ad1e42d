// A map window that is not built until a command first needs it. Copies share the one window.
#pragma once

#include <memory>

#include "desktop/maps/canvas/map_state.h"

namespace tarvo {

template <class Form>
class LazyWindow {
 public:
  LazyWindow(Workspace& work, MapState& state) : work_(work), state_(state) {}

  Form* operator->() const {
    if (!*window_) *window_ = new Form(work_, state_);  // The workspace owns it.
    return *window_;
  }

 private:
  Workspace& work_;
  MapState& state_;
  std::shared_ptr<Form*> window_ = std::make_shared<Form*>();
};

}  // namespace tarvo
