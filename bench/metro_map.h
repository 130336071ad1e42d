// A map window over the large market, calculated, with its keys on. The measurement opens it, then calls Settle.
#pragma once

#include <QCoreApplication>

#include "desktop/mainwindow/form1.h"
#include "desktop/maps/canvas/map_state.h"
#include "metro.h"

namespace tarvo {

template <class Form>
struct MetroMap {
  MetroMap() {
    main.Work().ReplaceModel(CalculatedMetro(Mode::Balance), {});
    state.ShowKeysAndRuler();
    state.ShowSisBars = true;
  }

  void Settle() {
    window.showNormal();
    window.resize(1600, 1000);
    QCoreApplication::processEvents();
  }

  Form1 main;
  MapState& state = CreateMapState(main.Work());
  Form& window = *new Form(main.Work(), state);
};

}  // namespace tarvo
