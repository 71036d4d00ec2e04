#pragma once
// The judging and round-end panels of a dress-up scene, wired into the controller:
//   FailedPanel (free scenes)  "Oops!", the best style score, TRY AGAIN (back to the wardrobe) and HOME
//   SubmittingPanel/Results (versus scenes), added after the panel's own children:
//     YouPanel, RivalPanel     each side's caption, bar (MyBar, OtherBar), latest score (MyScore,
//                              OtherScore) and three section stars (YourStars, OtherStars)
//     Vrs                      the versus banner, with the state "VrsBack"
//     ResultsTag/DressTag, MakeUpTag, JewelleryTag   the section tags that slide in one by one
//     Board                    the reveal board: its "Flip" fires BoardScore's AfterFlip; its
//                              children are Heading, YouCaption, RivalCaption, Divider, ScoreTypes
//                              (the six section texts) and, at 5, Sparkles (a particle effect)
//   Congo                      the congratulation panel with the gift box (GiftBoxPanel.h)
#include "engine/core/World.h"

namespace qv {
class DressUp;
}

namespace qv::dressup {

void buildScoringPanels(World& world, GameObject& canvas, GameObject& controller, DressUp& d, bool versus);

}  // namespace qv::dressup
