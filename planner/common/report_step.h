#pragma once

#include <QString>

#include <functional>

// Runs one step of a planner routine under the error-report convention: a failure is reported
// under `sourceName` and the user decides. Retry runs the step again; Ignore goes on with the
// next step (true); Abort leaves the routine (false).
[[nodiscard]] bool RunStep(const QString &sourceName, const std::function<void()> &step);
