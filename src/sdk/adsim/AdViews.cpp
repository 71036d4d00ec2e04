#include "sdk/adsim/AdViews.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace qv::sdk {
namespace {

struct ViewRegistry {
  std::mutex mutex;
  std::vector<AdViewState> views;
  int nextId = 1;
  // Call with the mutex held and drop the pointer before releasing it, since adding or erasing a
  // view can move the entries.
  AdViewState* find(int id) {
    auto it = std::find_if(views.begin(), views.end(), [id](const AdViewState& v) { return v.id == id; });
    return it == views.end() ? nullptr : &*it;
  }
};

ViewRegistry& viewRegistry() {
  static ViewRegistry s;
  return s;
}

template <class F>
void with(int id, F&& f) {
  ViewRegistry& s = viewRegistry();
  std::lock_guard lock(s.mutex);
  if (AdViewState* v = s.find(id)) f(*v);
}

}  // namespace

int AdViews::create(AdViewState view) {
  ViewRegistry& s = viewRegistry();
  std::lock_guard lock(s.mutex);
  view.id = s.nextId++;
  s.views.push_back(std::move(view));
  return s.views.back().id;
}

void AdViews::destroy(int id) {
  ViewRegistry& s = viewRegistry();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.views, [id](const AdViewState& v) { return v.id == id; });
}

void AdViews::setLoaded(int id, bool loaded) {
  with(id, [&](AdViewState& v) {
    v.loaded = loaded;
    v.impressionTaken = false;
  });
}
void AdViews::setVisible(int id, bool visible) { with(id, [&](AdViewState& v) { v.visible = visible; }); }
void AdViews::setWidth(int id, float widthDp) { with(id, [&](AdViewState& v) { v.widthDp = widthDp; }); }

bool AdViews::visible(int id) {
  bool on = false;
  with(id, [&](AdViewState& v) { on = v.loaded && v.visible; });
  return on;
}

bool AdViews::takeImpression(int id) {
  bool take = false;
  with(id, [&](AdViewState& v) {
    take = v.loaded && v.visible && !v.impressionTaken;
    if (take) v.impressionTaken = true;
  });
  return take;
}

bool AdViews::anyOnScreen(bool mrec) {
  ViewRegistry& s = viewRegistry();
  std::lock_guard lock(s.mutex);
  return std::any_of(s.views.begin(), s.views.end(),
                     [mrec](const AdViewState& v) { return v.mrec == mrec && v.loaded && v.visible; });
}

void AdViews::forEachOnScreen(const std::function<void(const AdViewState&)>& draw) {
  ViewRegistry& s = viewRegistry();
  std::lock_guard lock(s.mutex);
  for (const AdViewState& v : s.views) {
    if (v.loaded && v.visible) draw(v);
  }
}

void AdViews::clear() {
  ViewRegistry& s = viewRegistry();
  std::lock_guard lock(s.mutex);
  s.views.clear();
}

}  // namespace qv::sdk
