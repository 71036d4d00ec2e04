#include "game/flow/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/flow/MainSelection.h"
#include "game/flow/SceneNames.h"
#include "game/studio/DressUpTheme.h"
#include "game/state/GameManager.h"
#include "game/state/StoredKeys.h"
#include "game/studio/DressUpTheme.h"

namespace qv {

void ScrollSnapRect::remapRefs(const CloneMap& map) {
  prevButton.remap(map);
  nextButton.remap(map);
  pageSelectionIcons.remap(map);
  for (auto& image : _pageSelectionImages) image.remap(map);
}

// Null until start has looked up the scroll view, so callers check the result before use.
GameObject* ScrollSnapRect::content() const {
  return _scrollRectComponent ? _scrollRectComponent->content.get() : nullptr;
}

void ScrollSnapRect::start() {
  instance.claim(*this);
  _scrollRectComponent = gameObject().getComponent<ui::ScrollRect>();
  GameObject* pages = content();
  if (!pages) {
    Log::write(LogLevel::Warning, "ScrollSnapRect on \"" + gameObject().name() + "\" has no scroll view content");
    return;
  }
  _pageCount = pages->transform().childCount();
  if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
    Log::write(LogLevel::Warning, "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  }
  _horizontal = !(_scrollRectComponent->vertical && !_scrollRectComponent->horizontal);
  _scrollRectComponent->horizontal = _horizontal;
  _scrollRectComponent->vertical = !_horizontal;

  // Pages one viewport apart, the first at the content's start edge.
  GameObject* viewport = _scrollRectComponent->viewport.get();
  const Vec2 view = (viewport ? viewport->transform() : transform()).size();
  const float width = _horizontal ? view.x : view.y;
  Transform& ct = pages->transform();
  ct.setPivot(_horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
  ct.setSize(_horizontal ? Vec2{width * _pageCount, view.y} : Vec2{view.x, width * _pageCount});
  _pagePositions.clear();
  for (int i = 0; i < _pageCount; ++i) {
    const float along = width * static_cast<float>(i) + width / 2;
    ct.child(i)->setLocalPosition(_horizontal ? Vec3{along, 0, 0} : Vec3{0, -along, 0});
    _pagePositions.push_back(_horizontal ? Vec3{-view.x / 2 - along + width / 2, 0, 0}
                                         : Vec3{0, view.y / 2 + along - width / 2, 0});
  }
  _fastSwipeThresholdMaxLimit = width;

  SetPage(startingPage);
  InitPageSelection();
  SetPageSelection(_currentPage);

  const auto bind = [this](GameObject* object, const char* operation) {
    if (auto* b = object ? object->getComponent<ui::Button>() : nullptr) {
      b->onClick.addBinding(gameObject(), "ScrollSnapRect", operation);
    }
  };
  bind(prevButton.get(), "PreviousScreen");
  bind(nextButton.get(), "NextScreen");
}

int ScrollSnapRect::ClampPage(int page) const {
  // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (_pageCount == 0) return 0;
  return std::clamp(page, 0, _pageCount - 1);
}

void ScrollSnapRect::SetPage(int page) {
  const int clamped = ClampPage(page);
  if (clamped != page) {
    Log::write(LogLevel::Warning, "ScrollSnapRect: page " + std::to_string(page) + " is outside 0.." +
                                      std::to_string(_pageCount - 1) + "; showing page " + std::to_string(clamped));
  }
  _currentPage = clamped;
  if (GameObject* pages = content(); pages && !_pagePositions.empty()) {
    pages->transform().setLocalPosition(_pagePositions[clamped]);
  }
  ChooseEvent(clamped);
}

// Sets the current page before the content arrives, so two quick NextScreen calls from page 0 head
// for page 2.
void ScrollSnapRect::LerpToPage(int page) {
  page = ClampPage(page);
  if (_pagePositions.empty()) return;
  _lerpTo = _pagePositions[page];
  _lerp = true;
  _currentPage = page;
  ChooseEvent(page);
}

int ScrollSnapRect::GetNearestPage() const {
  GameObject* pages = content();
  if (!pages || _pagePositions.empty()) return 0;
  const float at = axisOf(pages->transform().localPosition());
  int nearest = 0;
  // The strict comparison keeps the lower page on a tie: at -1000, between stops -500 and -1500,
  // page 0 wins.
  for (int i = 1; i < _pageCount; ++i) {
    if (std::abs(axisOf(_pagePositions[i]) - at) < std::abs(axisOf(_pagePositions[nearest]) - at)) nearest = i;
  }
  return nearest;
}

void ScrollSnapRect::update() {
  if (!_lerp) return;
  GameObject* pages = content();
  if (!pages) return;
  Transform& ct = pages->transform();
  // At rate 10 and a 0.02 s frame, t is 0.2, a fifth of the remaining way; the cap at 1 keeps a
  // long frame from overshooting.
  const float t = std::min(decelerationRate * Time::deltaTime(), 1.f);
  const Vec3 now = ct.localPosition();
  Vec3 next = now + (_lerpTo - now) * t;
  const Vec3 left = _lerpTo - next;
  // Squared distance against 0.5 squared; without the snap the content would creep ever closer and
  // _lerp would stay on.
  if (left.x * left.x + left.y * left.y < 0.25f) {
    next = _lerpTo;
    _lerp = false;
  }
  ct.setLocalPosition(next);
  SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::onBeginDrag(ui::PointerEvent&) {
  // Stops a running lerp from pulling against the drag; clearing _dragging makes the first onDrag
  // record the swipe's start.
  _lerp = false;
  _dragging = false;
}

void ScrollSnapRect::onDrag(ui::PointerEvent&) {
  GameObject* pages = content();
  if (!pages) return;
  if (!_dragging) {
    _dragging = true;
    _timeStamp = Time::realtimeSinceStartup();
    _startPosition = pages->transform().localPosition();
  } else {
    SetPageSelection(GetNearestPage());
  }
}

void ScrollSnapRect::onEndDrag(ui::PointerEvent&) {
  GameObject* pages = content();
  if (!pages) return;
  const float d = axisOf(_startPosition) - axisOf(pages->transform().localPosition());
  // Paging forward lowers x but raises y, hence the sign flip: y going from 400 to 550 gives d
  // -150 and along 150.
  const float along = _horizontal ? d : -d;  // positive: towards the next page
  const float elapsed = Time::realtimeSinceStartup() - _timeStamp;
  const float distance = std::abs(d);
  if (_dragging && elapsed < fastSwipeThresholdTime && distance > static_cast<float>(fastSwipeThresholdDistance) &&
      distance < _fastSwipeThresholdMaxLimit) {
    along > 0 ? NextScreen() : PreviousScreen();
  } else {
    LerpToPage(GetNearestPage());
  }
  _dragging = false;
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

void ScrollSnapRect::InitPageSelection() {
  _showPageSelection = false;
  _pageSelectionImages.clear();
  GameObject* icons = pageSelectionIcons.get();
  if (!unselectedPage || !selectedPage || !icons) return;
  if (icons->transform().childCount() != _pageCount) {
    Log::write(LogLevel::Warning, "Different count of pages and selection icons - will not show page selection");
    return;
  }
  _showPageSelection = true;
  // No page has index -1, so the first SetPageSelection call repaints the icons.
  _previousPageSelectionIndex = -1;
  for (int i = 0; i < _pageCount; ++i) {
    ui::Image* image = icons->transform().child(i)->gameObject().getComponent<ui::Image>();
    if (!image) Log::write(LogLevel::Warning, "Page selection icon at position " + std::to_string(i) + " is missing Image component");
    // A null entry is kept so that the indexes still match the pages; SetPageSelection skips it.
    _pageSelectionImages.emplace_back(image);
  }
}

void ScrollSnapRect::SetPageSelection(int page) {
  if (!_showPageSelection || page == _previousPageSelectionIndex) return;
  for (int i = 0; i < static_cast<int>(_pageSelectionImages.size()); ++i) {
    if (ui::Image* image = _pageSelectionImages[i].get()) image->sprite = i == page ? selectedPage : unselectedPage;
  }
  _previousPageSelectionIndex = page;
}

std::string ScrollSnapRect::EventForPage(int page, const std::vector<std::string>& levels) {
  // A theme's page is its place in the theme table; a locked one counts once its lock is bought.
  int chosen = 0;
  if (page == 1) chosen = 1;
  if (page >= 0 && size_t(page) < std::size(kDressUpThemes)) {
    if (const char* lock = kDressUpThemes[size_t(page)].hubLock; lock && Prefs::getInt(lock, 0) == 1) chosen = page;
  }
  if (chosen >= static_cast<int>(levels.size())) {
    Log::write(LogLevel::Warning, "ScrollSnapRect: LevelsNameToBeAssigned has no event for page " +
                                      std::to_string(chosen) + "; the picked event stays");
    return {};
  }
  return levels[static_cast<size_t>(chosen)];
}

void ScrollSnapRect::ChooseEvent(int page) const {
  // A substring match, so a scene whose name merely contains the hub's also counts.
  if (SceneManager::current().activeScene().name.find(sceneNames::MainSelectionAB1) == std::string::npos) return;
  if (!MainSelection::Instance) return;
  std::string event = EventForPage(page, MainSelection::Instance->LevelsNameToBeAssigned);
  // Empty means the list was too short for the page; the earlier choice is kept.
  if (!event.empty()) GameManager::Instance().EventSelected = std::move(event);
}

}  // namespace qv
