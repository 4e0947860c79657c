#pragma once
// Where rmchart-render's chart comes from: a chart file (with the command
// line's edits) or data in CSV or JSON, read from a file or standard input.

#include <QString>
#include <cstdint>

struct RenderJob;

// Makes chart `chartId` as `job` asks. 0 when it is there, else the exit
// code (1: a file that cannot be read or a chart the engine refuses, 2: data
// that cannot be drawn, named by line or key), with the message printed.
// `width` and `height` are set to the size to draw at.
int LoadChart(const RenderJob& job, int32_t chartId, int32_t& width, int32_t& height);

// Prints "rmchart-render: MESSAGE" on standard error.
void Fail(const QString& message);

// The engine's reason for a refused call, with its detail when it has one.
QString EngineReason(int32_t code, bool reading);

// How a name shows in messages ("standard input" for "-").
QString Shown(const QString& name, bool input);
