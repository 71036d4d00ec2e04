#include "game/studio/LooksGallery.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameLogTag.h"
#include "game/studio/GeneralScript.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

void setShown(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void LooksGallery::describe(OpTable<LooksGallery>& ops) {
  ops.add("Open", &LooksGallery::Open);
  ops.add("Close", &LooksGallery::Close);
  ops.add("NextPage", &LooksGallery::NextPage);
  ops.add("PrevPage", &LooksGallery::PrevPage);
  ops.add("OpenLook", &LooksGallery::OpenLook);
  ops.add("CloseLook", &LooksGallery::CloseLook);
  ops.add("AskDelete", &LooksGallery::AskDelete);
  ops.add("CancelDelete", &LooksGallery::CancelDelete);
  ops.add("ConfirmDelete", &LooksGallery::ConfirmDelete);
}

std::vector<std::string> LooksGallery::savedLooks() {
  struct Look {
    fs::file_time_type at;
    std::string path;
  };
  std::vector<Look> looks;
  std::error_code ec;
  const fs::path folder = fs::path(Application::persistentDataPath()) / "Quorvane";
  // A missing or unreadable folder sets ec, so the loop does not start and the list is empty
  // instead of an exception being thrown.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || name.rfind("TempImages", 0) != 0 || it->path().extension() != ".png") continue;
    looks.push_back({it->last_write_time(ec), it->path().string()});
  }
  std::sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) {
    // Equal times fall back to the path, which keeps the order the same from one reread to the
    // next.
    return a.at != b.at ? a.at > b.at : a.path > b.path;
  });
  std::vector<std::string> out;
  for (auto& l : looks) out.push_back(std::move(l.path));
  return out;
}

void LooksGallery::Open() {
  page_ = 0;
  setShown(panel, true);
  setShown(viewer, false);
  setShown(question, false);
  showPage();
}

void LooksGallery::Close() {
  setShown(panel, false);
  setShown(viewer, false);
  setShown(question, false);
  for (auto& t : thumbnails) {
    if (ui::Image* i = t.get()) i->sprite = nullptr;  // the pictures are large: let them go
  }
}

void LooksGallery::showPage() {
  looks_ = savedLooks();
  // At least 1, so a gallery without thumbnail slots does not divide by zero.
  const int perPage = std::max<int>(1, int(thumbnails.size()));
  // Rounds up: 13 pictures at 6 a page give (13 + 5) / 6 = 3 pages, and an empty folder still
  // counts as 1.
  const int pages = std::max(1, (int(looks_.size()) + perPage - 1) / perPage);
  // NextPage steps without a limit and a delete can empty the last page; both are brought back
  // here. With 12 of those pictures left, page_ 2 becomes 1.
  page_ = std::clamp(page_, 0, pages - 1);
  for (int k = 0; k < int(thumbnails.size()); ++k) {
    ui::Image* thumb = thumbnails[size_t(k)].get();
    if (!thumb) continue;
    const size_t at = size_t(page_ * perPage + k);
    thumb->gameObject().setActive(at < looks_.size());
    thumb->sprite = at < looks_.size() ? GeneralScript::LoadSprite(looks_[at]) : nullptr;
  }
  if (ui::Text* t = emptyText.get()) t->gameObject().setActive(looks_.empty());
  if (ui::Text* t = pageText.get()) t->text = std::to_string(page_ + 1) + " / " + std::to_string(pages);
}

void LooksGallery::NextPage() {
  ++page_;
  showPage();
}

void LooksGallery::PrevPage() {
  page_ = std::max(0, page_ - 1);
  showPage();
}

void LooksGallery::OpenLook(int slot) {
  const int perPage = std::max<int>(1, int(thumbnails.size()));
  const int at = page_ * perPage + slot;
  if (slot < 0 || slot >= perPage || at >= int(looks_.size())) {
    Log::warning(LogTag::DressUp, "LooksGallery: no picture in slot " + std::to_string(slot));
    return;
  }
  opened_ = looks_[size_t(at)];
  if (ui::Image* i = viewerImage.get()) i->sprite = GeneralScript::LoadSprite(opened_);
  setShown(viewer, true);
}

void LooksGallery::CloseLook() {
  setShown(viewer, false);
  setShown(question, false);
  if (ui::Image* i = viewerImage.get()) i->sprite = nullptr;
  opened_.clear();
}

void LooksGallery::AskDelete() {
  if (!opened_.empty()) setShown(question, true);
}

void LooksGallery::CancelDelete() { setShown(question, false); }

void LooksGallery::ConfirmDelete() {
  setShown(question, false);
  if (opened_.empty()) return;
  std::error_code ec;
  if (!fs::remove(opened_, ec) || ec) {
    Log::warning(LogTag::DressUp, "LooksGallery: cannot delete " + opened_ + (ec ? ": " + ec.message() : ""));
    return;
  }
  CloseLook();
  showPage();
}

void LooksGallery::remapRefs(const CloneMap& map) {
  panel.remap(map);
  for (auto& t : thumbnails) t.remap(map);
  emptyText.remap(map);
  pageText.remap(map);
  viewer.remap(map);
  question.remap(map);
  viewerImage.remap(map);
}

}  // namespace qv
