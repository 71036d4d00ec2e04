/*
 * Fills one wheel sector from the running wheel's lists, and writes the icon of its kind back into
 * the wheel's own piece description as well.
 */
#include "game/rewards/PieceObject.h"

#include <string>

#include "game/rewards/GameController.h"

namespace qv {

void PieceObject::remapRefs(const CloneMap& map) {
  backgroundImage.remap(map);
  rewardIcon.remap(map);
  rewardAmount.remap(map);
}

void PieceObject::SetValues(int pieceNo) {
  index = pieceNo;
  GameController* wheel = GameController::ins;
  // index is already set here, so without a wheel or with a number out of range nothing else
  // changes.
  if (!wheel || pieceNo < 0 || pieceNo >= static_cast<int>(wheel->PiecesOfWheel.size())) return;
  PieceFeatures& piece = wheel->PiecesOfWheel[pieceNo];
  if (ui::Image* back = backgroundImage.get()) {
    // There may be fewer custom backgrounds than pieces: with 4 of them, piece 4 keeps its own
    // colour and picture.
    const bool custom = wheel->useCustomBackgrounds && pieceNo < static_cast<int>(wheel->CustomBackgrounds.size());
    back->color = custom ? Color::white() : piece.backgroundColor;
    back->sprite = custom ? wheel->CustomBackgrounds[pieceNo] : piece.backgroundSprite;
  }
  rewardCategory = piece.rewardCategory;
  if (ui::Text* amount = rewardAmount.get()) amount->text = std::to_string(piece.rewardAmount);
  // The loop does not stop at a match, so for a kind listed twice the later icon wins.
  for (const CategoryIcons& icon : wheel->categoryIcons) {
    if (icon.category != piece.rewardCategory) continue;
    if (ui::Image* image = rewardIcon.get()) image->sprite = icon.rewardIcon;
    piece.rewardIcon = icon.rewardIcon;
  }
}

}  // namespace qv
