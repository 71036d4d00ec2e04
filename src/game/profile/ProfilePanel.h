#pragma once
// The profile panel: the avatar, the lifetime statistics, the style tag and its badge, read anew
// each time the panel is shown.
//
//   enabled    (A/B layout) the panel's animator restarts; MyPic shows Photos["PicNo" - 1] when
//              "PicTrue" is 1, else Photos[0], its first child (the no-avatar hint) hidden; the
//              counters; with "LevelPlayed" > 0 the average score "TotalScoring" / "LevelPlayed" and
//              the rating "EarnedCoins" / "LevelPlayed" (else those labels keep their text); the tag
//              "Immature" while "LevelPlayed" is 0, else "Tagname" with its badge (an unknown tag
//              leaves the badge and the level label as they were); Levelcount shows "XplevelNo"
//   closePanel hides the panel
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qv {

class ProfilePanel : public Script<ProfilePanel> {
 public:
  static void describe(OpTable<ProfilePanel>& ops);

  // The style tags in badge order.
  static constexpr const char* kTags[] = {"Immature", "Young", "Mature", "Adult", "Skilled", "Expert", "Master"};

  Ref<ui::Text> TotalEarnedCoins, TotalWins, TotalScore, TotalLevel, TotalRating, TotalMultiLevelPlayed, TotalMultiOutOf,
      Tagtxt, Totalcoins, Levelcount, Totalcoins2, TotalCoinsMulti;
  std::vector<SpritePtr> Photos;      // avatar n is Photos[n - 1]
  std::vector<SpritePtr> TagsImages;  // one badge per tag, in tag order
  Ref<ui::Image> MyPic;               // first child: the no-avatar hint
  Ref<ui::Image> TagImage;
  std::string TagName;

  void onEnable() override;
  void remapRefs(const CloneMap& map) override;
  void closePanel();

  // The 0-based badge of a tag, or -1.
  static int TagIndex(const std::string& tag);
};

}  // namespace qv
