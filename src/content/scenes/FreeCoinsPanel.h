#pragma once
// The free coins of the lucky wheel screen: a round button "FreeCoinsButton" in the top row opens a
// window whose content slides down into place. A rewarded video gives 100 coins; another doubles
// the amount shown (once). A short notice confirms a reward. Under them the free spin's countdown,
// which its cross puts away.
namespace qv {

class AddCoinsAsReward;
class GameObject;
class World;

// Fills `reward`'s amount label, doubling button and coin burst; returns the window's popup
// ("FreeCoins").
GameObject& addFreeCoinsPanel(World& world, GameObject& canvas, GameObject& rewardsObject, AddCoinsAsReward& reward);

}  // namespace qv
