#include "game/flow/BoxAnimSelection.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"

namespace qv {

namespace {

Animator* animatorOf(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->getComponent<Animator>() : nullptr;
}

// The entry `n` (1-based) of `list`, or nullptr (logged) when there is none.
template <class T>
const T* entry(const std::vector<T>& list, int n, const char* what) {
  // In a list of 5, n = 5 gives index 4, while 0 and 6 are logged and give nullptr.
  if (n >= 1 && n <= static_cast<int>(list.size())) return &list[static_cast<size_t>(n - 1)];
  Log::write(LogLevel::Warning, std::string("BoxAnimSelection: no ") + what + " " + std::to_string(n));
  return nullptr;
}

}  // namespace

void BoxAnimSelection::describe(OpTable<BoxAnimSelection>& ops) {
  ops.add("ChangeSceneCard", &BoxAnimSelection::ChangeSceneCard);
  ops.add("GiveRewardOfScene", &BoxAnimSelection::GiveRewardOfScene);
  ops.add("PlaySelectedSceneAnim", &BoxAnimSelection::PlaySelectedSceneAnim);
  ops.add("StartBtnAppear", &BoxAnimSelection::StartBtnAppear);
  ops.add("PickShownEvent", &BoxAnimSelection::PickShownEvent);
}

void BoxAnimSelection::remapRefs(const CloneMap& map) {
  BoxSelection.remap(map);
  StartBtn.remap(map);
  for (auto& r : ChangeBtns) r.remap(map);
  for (auto& r : SelectedSceneGlow) r.remap(map);
}

void BoxAnimSelection::start() {
  SceneNo = Prefs::getInt(keys::FirstCheck, 0) == 1 ? Random::range(1, kEvents + 1) : 1;
  shownEvent_ = SceneNo;
  if (const std::string* event = entry(LevelsNameToBeAssigned, SceneNo, "event")) {
    GameManager::Instance().EventSelected = *event;
    Log::write(LogLevel::Info, "Scene is   " + *event);
  }
  if (Animator* animator = animatorOf(BoxSelection)) {
    animator->setEnabled(true);
    animator->play(kAppearState);
  }
}

void BoxAnimSelection::PlaySelectedSceneAnim() {
  Animator* animator = animatorOf(BoxSelection);
  // Looked up before the animator is tested, so a bad number is logged even without an animator.
  const std::string* clip = entry(SceneClip, SceneNo, "animation for event");
  if (!animator || !clip) return;
  animator->rebind();
  animator->play(*clip);
}

void BoxAnimSelection::StartBtnAppear() {
  if (GameObject* start = StartBtn.get()) {
    start->setActive(true);
    if (start->transform().childCount() > 0) start->transform().child(0)->gameObject().setActive(true);
  }
  GameManager& session = GameManager::Instance();
  // Takes the event as it stands now; a later GiveRewardOfScene changes EventSelected but leaves
  // ScenetoLoad until this runs again.
  session.ScenetoLoad = session.EventSelected;
}

// Only stores the number, so it has to run before GiveRewardOfScene. With the initial 0, every
// lookup there is refused.
void BoxAnimSelection::ChangeSceneCard(int n) { no = n; }

void BoxAnimSelection::GiveRewardOfScene() {
  if (Animator* animator = animatorOf(BoxSelection)) animator->setEnabled(false);
  for (auto& glow : SelectedSceneGlow) {
    if (GameObject* g = glow.get()) g->setActive(false);
  }
  if (const Ref<GameObject>* glow = entry(SelectedSceneGlow, no, "glow")) {
    if (GameObject* g = glow->get()) g->setActive(true);
  }
  if (const Ref<GameObject>* change = entry(ChangeBtns, no, "change button")) {
    if (GameObject* c = change->get()) c->setActive(false);
  }
  if (const std::string* event = entry(LevelsNameToBeAssigned, no, "event")) {
    GameManager::Instance().EventSelected = *event;
    shownEvent_ = no;
  }
}

void BoxAnimSelection::PickShownEvent() {
  if (const std::string* event = entry(LevelsNameToBeAssigned, shownEvent_, "event")) GameManager::Instance().EventSelected = *event;
}

}  // namespace qv
