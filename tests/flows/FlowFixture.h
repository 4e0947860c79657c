#pragma once
// The whole main window, built and started as the program does, in a fresh
// process state and a temporary current folder, with the engine's calls
// captured. The helpers act as a user does: clicks and key presses on the
// real widgets, then a turn of the event loop for what the widgets post.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "ChartCounters.h"
#include "core/engine/FreshEngine.h"
#include "ModelState.h"
#include "TClassMainForm_3B6FB70.h"

class QComboBox;
class QLineEdit;
class TClassChildForm_33D03B0;
class TQWFileDialog;
class UpDownArrows;

// The chart identifier and the pie's region as the main window gets them.
inline constexpr const char* kChart = "10001";

// Answers the modal windows that a dialog element opens: the file dialog
// gets a typed file name and its accept button, or its cancel; a question
// box that follows (replace the file?) gets its "Yes"; any other box is
// dismissed and remembered. Gives up after a few seconds by rejecting
// whatever is open, so a test never waits for ever.
class DialogAnswerer {
 public:
  DialogAnswerer(TQWFileDialog* element, QString fileName, bool accept);
  ~DialogAnswerer();

  bool answered() const { return answered_; }
  bool timedOut() const { return timedOut_; }
  // The file dialog was still open after its answer (it refused the name)
  // and was then cancelled.
  bool refused() const { return refused_; }
  // What the dialog showed when it was answered.
  QString shownFileName() const { return shownFileName_; }
  QString shownTitle() const { return shownTitle_; }
  // The window the dialog was modal to.
  QWidget* owner() const { return owner_; }
  // Texts of the message boxes that came up.
  const std::vector<QString>& boxes() const { return boxes_; }

 private:
  void Tick();
  void Answer(QWidget* modal);

  TQWFileDialog* element_;
  QString fileName_;
  bool accept_;
  QTimer timer_;
  int ticks_ = 0;
  bool answered_ = false;
  bool timedOut_ = false;
  bool refused_ = false;
  bool busy_ = false;
  QString shownFileName_;
  QString shownTitle_;
  QWidget* owner_ = nullptr;
  std::vector<QString> boxes_;
};

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The engine calls made since the last look, without their results.
  std::vector<std::string> Calls();
  // Those of `calls` that start with `prefix`.
  static std::vector<std::string> Matching(const std::vector<std::string>& calls,
                                           const std::string& prefix);
  // Position of the first call starting with `prefix`, or -1.
  static int IndexOf(const std::vector<std::string>& calls, const std::string& prefix);

  // Runs the posted calls.
  static void Settle();

  // A left click in the middle of an element's control.
  void Click(TQWWin* element);
  // A press of `button` on the chart, at the point where the user sees it.
  void PressChart(Qt::MouseButton button, QPoint offset = {});
  // One click on the upper or the lower arrow.
  void StepUp();
  void StepDown();
  UpDownArrows* Arrows() const;

  // Opens the box's list, walks to entry `index` with the arrow keys and
  // takes it with Enter.
  void PickByKeys(TQWComboBox* element, int index);
  // Opens the box's list and clicks entry `index`.
  void PickByMouse(TQWComboBox* element, int index);
  QComboBox* Box(TQWComboBox* element) const;

  QLineEdit* LineEdit(TQWEdit* element) const;
  // Key presses into an edit, each character one key.
  void Type(TQWEdit* element, const QString& text);
  void SelectAll(TQWEdit* element);
  void Backspace(TQWEdit* element);

  // The hosted data entry scheme.
  TClassChildForm_33D03B0* DataScheme() const;

  QString FilePath(const QString& name) const;

  QTemporaryDir folder_;
  QString previousFolder_;
  // A fresh engine, chart counters and element model for every test, gone
  // after its scheme.
  rmc::FreshEngine engine_;
  ChartCounters charts_;
  ModelState model_;
  std::unique_ptr<TClassMainForm_3B6FB70> scheme;
};
