#pragma once
// A chart host and a pie series set up as the main window sets them up, on a
// plain form window that is never shown: the scale benchmark sends data
// strings through the pie's own doSetDataStr, so the reader, the library
// calls and the drawing are the program's.

#include <QWidget>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "ModelState.h"
#include "TQWRMChart.h"
#include "TQWRMChartPie.h"
#include "TQWWin.h"

namespace bench {

// The form that holds the host: a bare top-level window.
class BenchForm : public TQWWin {
 public:
  BenchForm() : TQWWin(nullptr) {}

 protected:
  QWidget* CreateControl(QWidget* parentWidget) override { return new QWidget(parentWidget); }
};

class PieOnHost {
 public:
  // Resets the element model, the counters and the engine, then builds the
  // form, initialises the host, gives the pie its host and runs the deferred
  // initialisation (the pie's start-up draw).
  PieOnHost();

  TQWRMChartPie& Pie() { return pie_; }
  TQWRMChart& Host() { return host_; }

 private:
  // Constructed first: an engine and an element model as a fresh process
  // has them, so that the host takes chart id 10001 and the pie registers
  // on an empty deferred list.
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
  BenchForm form_;
  TQWRMChart host_;
  TQWRMChartPie pie_;
};

}  // namespace bench
