#pragma once
// The program body: the made-with notice or the demonstration, decided by
// the first command-line argument, with start-up and shut-down in order.

#include <QMessageBox>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The two roads the body can take; tests put their own in.
struct ProgramRoads {
  std::function<void()> showNotice;
  std::function<void()> runDemonstration;
};

// The arguments after the program path, taken before Qt removes its own
// options from argv.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// True when the first argument is exactly "/iq" (whole, case-sensitive).
bool WantsMadeWithNotice(const std::vector<std::string>& arguments);

// Takes one of the roads; the exit code is 0 on both.
int ProgramEntry(const std::vector<std::string>& arguments, const ProgramRoads& roads);

// The made-with notice: a message box with no owner window, caption
// "Qwelt Info", one OK button.
std::unique_ptr<QMessageBox> MakeMadeWithNotice();
// True when RMCHART_NOTICE_AUTOCLOSE=1: the notice dismisses itself as soon
// as it is up, so that scripts can start the program with "/iq".
bool NoticeClosesByItself();
void ShowMadeWithNotice();

// Builds the main scheme with event delivery off, starts it, runs the
// message loop until the main window closes, then frees the scheme. Needs a
// model state (ModelState.h), as the program's entry owns one.
void RunDemonstration();
