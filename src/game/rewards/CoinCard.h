#pragma once
// The gift box's coin card: the events of the panel's reveal animation call these, each on the
// running gift box (GiftBoxScript::instance).
//   CoinBoardShow -> CoinCardActive, DiamondAdd -> GiveRewardAsScore, XpCoinsAdd -> AddXpAmount,
//   XpPanelShow -> XpFnCall
#include "engine/core/Behaviour.h"

namespace qv {

class CoinCard : public Script<CoinCard> {
 public:
  static void describe(OpTable<CoinCard>& ops);

  void CoinBoardShow();
  void DiamondAdd();
  void XpCoinsAdd();
  void XpPanelShow();
};

}  // namespace qv
