#pragma once
// The banner and medium-rectangle views both ad SDK stand-ins place on the screen, drawn by the
// ad overlay at their anchors with the real formats' sizes (in dp, drawn at 3 px per dp on a
// 1080 px wide screen): banners 320x50, adaptive banners the full width x 50 or more, MRecs 300x250.
// A view is drawn while it is loaded and visible. Each loaded ad (every load and refresh brings a new
// one) makes one paid impression, when it is first on screen: the SDKs ask takeImpression() after
// their loaded event has been handled and when the view is shown, and pay only on a yes. Safe to
// call from any thread.
#include <functional>
#include <string>

namespace qv::sdk {

enum class ViewAnchor { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight, Custom };

struct AdViewState {
  int id = 0;
  std::string network;   // "max", "admob"
  std::string adUnitId;
  bool mrec = false;
  ViewAnchor anchor = ViewAnchor::BottomCenter;
  float customX = 0, customY = 0;  // dp from the top-left, for Custom
  float widthDp = 320;   // -1: the full screen width (adaptive)
  float heightDp = 50;
  bool loaded = false;
  bool visible = false;
  bool impressionTaken = false;  // the loaded ad has made its impression
};

class AdViews {
 public:
  AdViews() = delete;

  // A new view (not loaded, not visible); returns its id.
  static int create(AdViewState state);
  static void destroy(int id);
  // Loaded: a new ad, which has not made its impression yet.
  static void setLoaded(int id, bool loaded);
  static void setVisible(int id, bool visible);
  static void setWidth(int id, float widthDp);
  static bool visible(int id);
  // True once per loaded ad: the first time it is asked while the view is on screen (loaded and
  // visible). False for a view that is hidden, not loaded, destroyed or already counted.
  static bool takeImpression(int id);
  // True when some banner (mrec false) or MRec (mrec true) is on screen: loaded and visible.
  static bool anyOnScreen(bool mrec);
  // Calls `draw` for each view on screen, under the views' lock (draw must not call AdViews).
  static void forEachOnScreen(const std::function<void(const AdViewState&)>& draw);
  static void clear();
};

}  // namespace qv::sdk
