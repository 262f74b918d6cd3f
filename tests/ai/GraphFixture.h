/*
 * Parses an embedded JSON text anew on each call and returns it by value, so a test can edit or
 * erase parts of its own copy without touching another's. The list under statsGoul is indexed by
 * difficulty: 0 and 1 give Easy with look range 6, 2 and 3 give Hard with 12. State, decision and
 * action names tie the sections together, so renaming one means changing each place that refers to
 * it.
 */
#pragma once

#include <nlohmann/json.hpp>

namespace aitest {

// A small complete graph: every forced state, the remain sentinel, four
// difficulty stats, two waypoint lists and one replaced curve.
inline nlohmann::json graphFixture() {
    // Pose has one transition, on Never, which sets no answer and so keeps the default false. That
    // picks Remain, and an unedited graph therefore leaves the creature in Pose.
    return nlohmann::json::parse(R"({
  "stats": {
    "Easy": { "attackRange": 1.0, "lookRange": 6, "searchDuration": 3, "walkSpeed": 1.5, "runSpeed": 3 },
    "Hard": { "attackRange": 1.5, "lookRange": 12, "searchDuration": 5, "walkSpeed": 2.5, "runSpeed": 5 }
  },
  "statsGoul": ["Easy", "Easy", "Hard", "Hard"],
  "decisions": {
    "Never": { "kind": "FixedDecision" },
    "Always": { "kind": "FixedDecision", "answer": true },
    "Waited": { "kind": "TimedDecision", "after": 0.5 }
  },
  "actions": {
    "Count": { "kind": "CountingAction" }
  },
  "states": {
    "Remain": {},
    "Pose": { "actions": ["Count"], "transitions": [ { "decision": "Never", "trueState": "Patrol", "falseState": "Remain" } ] },
    "Patrol": { "actions": ["Count"], "sceneGizmoColor": [0, 1, 0] },
    "Chase": { "sceneGizmoColor": [1, 0, 0, 1] },
    "Invest": {},
    "Cinema": {},
    "Attack": {},
    "Saltos": {}
  },
  "controller": { "remainState": "Remain", "StAttack": "Attack", "StInvest": "Invest", "StChase": "Chase",
                  "StPatrol": "Patrol", "StCinema": "Cinema", "StPose": "Pose", "StSaltos": "Saltos" },
  "waypoints": { "WpTecho": ["/Waypoints/Home", "/Waypoints/Back", "/Waypoints/Far"],
                 "WpSuelo": ["/Waypoints/Home", "/Waypoints/Back"] },
  "curves": { "lerpSubida": [[0, 0], [1, 1]] }
})");
}

} // namespace aitest
