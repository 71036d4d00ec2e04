#pragma once
// The looks gallery: the pictures saved in the data folder's "Quorvane" ("TempImages*.png"),
// newest first, a page of thumbnails at a time; one opened full size; the opened one deleted
// after a question. It reads the folder each time it opens or changes, and touches no file but
// the one the player deletes.
//
//   Open / Close          show or hide the gallery (page 1)
//   NextPage / PrevPage   the next or previous page of thumbnails
//   OpenLook(slot)        the picture of thumbnail slot (0-based) full size in the viewer
//   CloseLook             back to the thumbnails
//   AskDelete / CancelDelete / ConfirmDelete   the question; yes deletes the opened picture
// A picture that cannot be read shows an empty thumbnail (LoadSprite logs its line); a file that
// cannot be deleted logs one line and stays listed.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

namespace ui {
class Image;
class Text;
}  // namespace ui

class LooksGallery : public Script<LooksGallery> {
 public:
  static void describe(OpTable<LooksGallery>& ops);

  Ref<GameObject> panel;                 // the gallery
  std::vector<Ref<ui::Image>> thumbnails;  // one page's slots; a slot's object hides when unused
  Ref<ui::Text> emptyText, pageText;
  Ref<GameObject> viewer, question;
  Ref<ui::Image> viewerImage;

  // The saved pictures' full paths, newest first.
  static std::vector<std::string> savedLooks();

  void Open();
  void Close();
  void NextPage();
  void PrevPage();
  void OpenLook(int slot);
  void CloseLook();
  void AskDelete();
  void CancelDelete();
  void ConfirmDelete();

  int page() const { return page_; }
  const std::string& openedLook() const { return opened_; }
  void remapRefs(const CloneMap& map) override;

 private:
  void showPage();
  std::vector<std::string> looks_;
  int page_ = 0;
  std::string opened_;
};

}  // namespace qv
