#pragma once
// The hub's mode carousel: a pager over the children of the scroll view's content (the ScrollRect
// on this object), one viewport width apart, with a page indicator and previous/next buttons.
//
//   start        instance.claim(*this); pages laid out and the content sized to hold them; horizontal
//                unless the scroll view is vertical only (both or neither: logged, horizontal);
//                startingPage shown; the indicator set up (only with both pictures and exactly
//                one icon per page, else logged); prevButton / nextButton bound
//   every frame  while lerping, the content moves towards the target page by
//                min(decelerationRate * frame time, 1) and snaps when closer than 0.5
//   drag         a swipe shorter than fastSwipeThresholdTime, longer than
//                fastSwipeThresholdDistance and shorter than one page turns one page; any other
//                drag lerps to the nearest page
//   NextScreen / PreviousScreen   lerp one page on; pages clamp at both ends
// Every page change in "MainSelection-AB1" sets the picked event (EventForPage).
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/resource/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/ScrollRect.h"

namespace qv {

class ScrollSnapRect : public Script<ScrollSnapRect>,
                       public ui::BeginDragHandler,
                       public ui::DragHandler,
                       public ui::EndDragHandler {
 public:
  static void describe(OpTable<ScrollSnapRect>& ops) {
    ops.add("NextScreen", &ScrollSnapRect::NextScreen);
    ops.add("PreviousScreen", &ScrollSnapRect::PreviousScreen);
  }

  static inline Singleton<ScrollSnapRect> instance;

  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;     // s
  int fastSwipeThresholdDistance = 100;    // reference units
  float decelerationRate = 10.f;
  Ref<GameObject> prevButton;
  Ref<GameObject> nextButton;
  SpritePtr unselectedPage;
  SpritePtr selectedPage;
  Ref<GameObject> pageSelectionIcons;  // one child per page

  void start() override;
  void update() override;
  void remapRefs(const CloneMap& map) override;

  void onBeginDrag(ui::PointerEvent& e) override;
  void onDrag(ui::PointerEvent& e) override;
  void onEndDrag(ui::PointerEvent& e) override;

  void NextScreen();
  void PreviousScreen();

  int pageCount() const { return _pageCount; }
  int currentPage() const { return _currentPage; }
  bool lerping() const { return _lerp; }

  // The event of page `page`, from the hub's list and the themes' hub locks (DressUpTheme.h).
  static std::string EventForPage(int page, const std::vector<std::string>& levels);

 private:
  void SetPage(int page);
  void LerpToPage(int page);
  int ClampPage(int page) const;
  int GetNearestPage() const;
  void SetPageSelection(int page);
  void InitPageSelection();
  void ChooseEvent(int page) const;
  float axisOf(Vec3 position) const { return _horizontal ? position.x : position.y; }
  GameObject* content() const;

  ui::ScrollRect* _scrollRectComponent = nullptr;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _horizontal = true;
  bool _lerp = false;
  Vec3 _lerpTo{};
  std::vector<Vec3> _pagePositions;
  bool _dragging = false;
  float _timeStamp = 0;
  Vec3 _startPosition{};
  float _fastSwipeThresholdMaxLimit = 0;
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<Ref<ui::Image>> _pageSelectionImages;
};

}  // namespace qv
