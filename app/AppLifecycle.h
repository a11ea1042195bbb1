#pragma once
// The three managers start after the main window exists and stop before it
// goes: model, view, controller on the way up, the reverse on the way down.

/// Starts the model, view and controller managers in this order; the last
/// makes the selection tool active.
void StartManagers();
/// Stops the controller, view and model managers in this order, then
/// destroys them in the same order.
void StopManagers();
