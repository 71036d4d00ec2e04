#pragma once
// The steps the dress-up round hands over by name (DressUp::handOver): the round, the contest, the
// opponent's figure and the scoring call one another through them. Each is an operation of the
// controller's own table or of another behaviour of the scene; the names check at each scene load
// (BoundNamesCheck.h) finds every one of them, so a name changed on one side only shows there.
#include <string_view>

namespace qv::handovers {

inline constexpr std::string_view TimeMechanismOfOpponent = "TimeMechanismOfOpponent";
inline constexpr std::string_view TimerStart = "TimerStart";
inline constexpr std::string_view SetIconImageForScene = "SetIconImageForScene";
inline constexpr std::string_view ShowCharForMultiEvents = "ShowCharForMultiEvents";
inline constexpr std::string_view ScoringChecking = "ScoringChecking";
inline constexpr std::string_view OtherCharacterGettingReady = "OtherCharacterGettingReady";
inline constexpr std::string_view MovingTags = "MovingTags";
inline constexpr std::string_view AddXpAmount = "AddXpAmount";
inline constexpr std::string_view ScoringBoardOn = "ScoringBoardOn";

inline constexpr std::string_view kAll[] = {TimeMechanismOfOpponent, TimerStart,  SetIconImageForScene,
                                            ShowCharForMultiEvents,  ScoringChecking, OtherCharacterGettingReady,
                                            MovingTags,              AddXpAmount, ScoringBoardOn};

}  // namespace qv::handovers
