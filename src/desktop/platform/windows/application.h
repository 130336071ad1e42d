// The application object, set up alike for the program, its tests and its benchmarks.
#pragma once

#include <QApplication>

namespace tarvo {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

}  // namespace tarvo
