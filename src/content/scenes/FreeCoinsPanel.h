#pragma once
// The free coins of the event lists: a round button "FreeCoinsButton" in the top bar opens a
// window whose content slides down into place. A rewarded video gives 100 coins; another doubles
// the amount shown (once). A short notice confirms a reward, and the window's balance counts it in.
// Under them the lucky wheel's free spin countdown, which its cross puts away; once the spin is
// ready its button leads to the wheel. (Not on the wheel's own screen: the wheel keeps the balance
// it read as it opened and writes that back on its next claim.)
namespace qv {

class GameObject;
class World;

// With its own reward operations ("AddCoinsAsReward"); returns the window's popup ("FreeCoins").
GameObject& addFreeCoinsPanel(World& world, GameObject& canvas);

}  // namespace qv
