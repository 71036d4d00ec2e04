#pragma once
// Buying a coin lock (the hub's mode cards, the event lists' locked events). The lock is a button
// over its card; its first child is the not-enough-coins mark; its object's name is the key that
// remembers the purchase.
//   too few "TotalCoins"  the mark is shown and the phone vibrates 50 ms; nothing else changes
//   enough                the price is spent, the card's button enabled, the key written 1, the
//                         lock hidden
//   a price below zero    refused with one log line
#include <string>

namespace qv {

class GameObject;

class CoinLock {
 public:
  enum class Result { Bought, TooFewCoins, Refused };

  static constexpr int kVibrateMilliseconds = 50;

  static Result Buy(GameObject& lock, int price);
};

}  // namespace qv
