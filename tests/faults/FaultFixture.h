#pragma once
// The whole main window scheme, started as the program starts it, inside a
// scratch folder that is the current folder for the test: relative chart and
// picture names land there and nowhere else. The engine's call trace is
// captured so a test can read the result code of any call it caused.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "ModelState.h"
#include "TClassMainForm_3B6FB70.h"

class TClassChildForm_33D03B0;

class FaultTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TClassMainForm_3B6FB70& Scheme() { return *scheme_; }
  // Frees the scheme early, as the program does after its message loop.
  void FreeScheme();

  // The chart host's picture of its last draw.
  QImage Picture() const;
  int32_t ChartId() const;

  // Types `text` over the whole text of an edit box, key by key.
  static void TypeInto(TQWEdit* edit, const QString& text);
  // Sets an edit box's text at once, as a paste does.
  static void PasteInto(TQWEdit* edit, const QString& text);
  // Clicks a button element's control.
  static void Click(TQWButton* button);

  // Drives "Load from file": the open dialog comes up, its Open button is
  // pressed on `dialogName`; the chart reads the file named in the file name
  // box, as the program's links have it.
  void LoadThroughDialog(const QString& dialogName);
  // Drives "Save to jpg file": the save dialog comes up and `path` is typed
  // and confirmed in it.
  void SaveJpgThroughDialog(const QString& path);

  // True once a call posted to the event loop has run: the program still
  // answers.
  static bool Responsive();
  // Lets the event loop handle what is waiting.
  static void Settle();

  // The trace lines since the last call, and the result of the last line
  // that starts with `call` (such as "RMC_WRITERMCFILE("), if there is one.
  std::vector<std::string> TakeTrace();
  static std::optional<int32_t> LastResult(const std::vector<std::string>& trace,
                                           const std::string& call);

  // What the scratch folder (or one below it) holds, names sorted.
  QStringList Entries(const QString& folder = QString()) const;
  QString Path(const QString& name) const { return dir_.filePath(name); }
  static QByteArray ReadAll(const QString& path);
  static void WriteAll(const QString& path, const QByteArray& bytes);

  // The data entry scheme, once the container has built it.
  TClassChildForm_33D03B0* DataEntryScheme() const;
  // Shows the data entry window as the "doSetDataStr" button does and waits
  // for its table to fill with the example rows.
  void OpenDataEntry();

  // Peak resident memory of this process in KiB (VmHWM).
  static int64_t PeakResidentKiB();

 private:
  QTemporaryDir dir_;
  QString startDir_;
  // A fresh engine, chart counters and element model for every test, gone
  // after its scheme.
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
  std::unique_ptr<TClassMainForm_3B6FB70> scheme_;
};
