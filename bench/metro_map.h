// A map window over the largest market, calculated, with its keys on. The measurement opens it, then calls Settle.
#pragma once

#include <QCoreApplication>

#include "desktop/mainwindow/form1.h"
#include "desktop/maps/canvas/map_state.h"
#include "engine/calc/market.h"
#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {

template <class Form>
struct MetroMap {
  MetroMap() {
    NoFeedback nobody;
    Model model = ReadData(ProjectFile("bench/data/metro.bal"), nobody).value();
    CalcMkt(model, nobody);
    main.Work().ReplaceModel(std::move(model), {});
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
