#pragma once
// The deferred initialisation list: (procedure, element) pairs for elements
// that need the whole scheme to exist, run once at the main window's start.
// The list and the started flag belong to the current model state
// (ModelState.h).

#include "ModelState.h"

void AddDeferredInit(DeferredProcedure procedure, void* element);

// Calls every pair in order of registration, re-reading the list's length
// before each call so that a pair appended during the run is called in the
// same pass; then empties the list and sets the started flag.
void RunDeferredInits();

// Whether RunDeferredInits has run (the application has started).
bool ApplicationStarted();
void SetApplicationStarted(bool started);

// Number of pairs waiting to run.
int DeferredInitCount();
