#pragma once
// Scenario steps of the dress-up scenes:
//
//   set-local-time DATE TIME   captures are named by this local moment from now on, also after a
//                              restart (set-local-time 2026-01-02 01:23:45)
//   expect-file PATH           a file at PATH inside the data folder (expect-file
//                              Quorvane/TempImages202612_12345.png); PATH may not climb out
//   expect-no-file PATH        nothing at PATH inside the data folder
//   set-active PATH on|off     shows or hides an object, standing in for a component of the
//                              scene not yet built (set-active SubmittingPanel on)
namespace qv {

class ScenarioSteps;

void addDressUpScenarioSteps(ScenarioSteps& steps);

}  // namespace qv
