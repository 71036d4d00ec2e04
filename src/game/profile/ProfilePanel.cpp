/*
 * Fills the profile panel from stored preferences each time it is enabled. Labels, avatar and
 * badge are written straight to their widgets, and missing widgets are skipped. Averages are
 * worked out here from stored totals, and the avatar comes from the same rule the avatar list
 * uses, so both agree when their lists have equal length.
 */
#include "game/profile/ProfilePanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/profile/PictureSelection.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

namespace {

void show(Ref<ui::Text>& text, const std::string& value) {
  if (ui::Text* t = text.get()) t->text = value;
}
void show(Ref<ui::Text>& text, int value) { show(text, std::to_string(value)); }

}  // namespace

void ProfilePanel::describe(OpTable<ProfilePanel>& ops) { ops.add("closePanel", &ProfilePanel::closePanel); }

void ProfilePanel::remapRefs(const CloneMap& map) {
  // A label added to the class needs an entry here to be remapped with the others.
  for (auto* r : {&TotalEarnedCoins, &TotalWins, &TotalScore, &TotalLevel, &TotalRating, &TotalMultiLevelPlayed,
                  &TotalMultiOutOf, &Tagtxt, &Totalcoins, &Levelcount, &Totalcoins2, &TotalCoinsMulti})
    r->remap(map);
  MyPic.remap(map);
  TagImage.remap(map);
}

// The match is exact and case-sensitive: "Mature" gives 2, "mature" gives -1.
int ProfilePanel::TagIndex(const std::string& tag) {
  for (int i = 0; i < static_cast<int>(std::size(kTags)); ++i)
    if (tag == kTags[i]) return i;
  return -1;
}

void ProfilePanel::onEnable() {
  if (GameManager::Instance().VelmoranABTest == 1)
    if (auto* animator = gameObject().getComponent<Animator>()) animator->rebind();

  if (ui::Image* pic = MyPic.get()) {
    // ChosenAvatar returns 1 to the photo count, so the index stays in range: avatar 3 of 5 reads
    // Photos[2]. The empty check is needed because it returns 1 even for a count of 0.
    if (!Photos.empty()) pic->sprite = Photos[PictureSelection::ChosenAvatar(static_cast<int>(Photos.size())) - 1];
    pic->setEnabled(true);
    if (pic->transform().childCount() > 0) pic->transform().child(0)->gameObject().setActive(false);
  }

  show(TotalEarnedCoins, Prefs::getInt(keys::EarnedCoins, 0));
  show(TotalWins, Prefs::getInt(keys::TotalWins, 0));
  show(TotalMultiLevelPlayed, Prefs::getInt(keys::MultiLevelPlayed, 0));
  show(TotalMultiOutOf, Prefs::getInt(keys::MultiLevelPlayed, 0));
  const int played = Prefs::getInt(keys::LevelPlayed, 0);
  show(TotalLevel, played);
  show(Totalcoins, Prefs::getInt(keys::TotalCoins, 0));
  show(Totalcoins2, Prefs::getInt(keys::TotalCoins, 0));
  show(TotalCoinsMulti, Prefs::getInt(keys::EarnedCoinsMulti, 0));
  // Guards both divisions against zero levels played.
  if (played > 0) {
    // Integer division drops the fraction: a total of 950 over 4 levels shows 237.
    show(TotalScore, Prefs::getInt(keys::TotalScoring, 0) / played);
    show(TotalRating, Prefs::getInt(keys::EarnedCoins, 0) / played);
  }

  if (played <= 0) {
    // Only the member and the label change; the stored tag is not written.
    TagName = "Immature";
    show(Tagtxt, TagName);
  } else {
    TagName = Prefs::getString(keys::Tagname, "");
    show(Tagtxt, TagName);
    const int badge = TagIndex(TagName);
    if (badge < 0) return;
    // The badge list is filled separately from kTags and may be shorter, so the index is checked
    // against it too.
    if (ui::Image* image = TagImage.get(); image && badge < static_cast<int>(TagsImages.size())) image->sprite = TagsImages[badge];
  }
  show(Levelcount, Prefs::getInt(keys::XplevelNo, 0));
}

void ProfilePanel::closePanel() { gameObject().setActive(false); }

}  // namespace qv
