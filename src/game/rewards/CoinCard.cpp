/*
 * Passes the card's animation events on to the running gift box. describe registers each method
 * under its own name, and a call does nothing while GiftBoxScript::instance is null, that is
 * before a box wakes or after it is destroyed.
 */
#include "game/rewards/CoinCard.h"

#include "game/rewards/GiftBoxScript.h"

namespace qv {

void CoinCard::describe(OpTable<CoinCard>& ops) {
  ops.add("CoinBoardShow", &CoinCard::CoinBoardShow);
  ops.add("DiamondAdd", &CoinCard::DiamondAdd);
  ops.add("XpCoinsAdd", &CoinCard::XpCoinsAdd);
  ops.add("XpPanelShow", &CoinCard::XpPanelShow);
}

void CoinCard::CoinBoardShow() {
  if (GiftBoxScript* box = GiftBoxScript::instance) box->CoinCardActive();
}
void CoinCard::DiamondAdd() {
  if (GiftBoxScript* box = GiftBoxScript::instance) box->GiveRewardAsScore();
}
void CoinCard::XpCoinsAdd() {
  if (GiftBoxScript* box = GiftBoxScript::instance) box->AddXpAmount();
}
void CoinCard::XpPanelShow() {
  if (GiftBoxScript* box = GiftBoxScript::instance) box->XpFnCall();
}

}  // namespace qv
