#pragma once
// What the princess wears, as the round flow, the versus submission and scoring read it: one flag
// per category that counts, and the numbers the after-wearing reveals and the versus background
// mirror use. Scoring reads the flags only, never which item is worn.
//
// A flag is set by its category's select and cleared only by that category's remove: a garment
// replaced by another keeps its flag although its slot is hidden. Each category's row in
// WardrobeCategories.h names its flag, so rules by worn category read `worn.*row.worn`.
namespace qv {

struct DressUpWornState {
  bool DressTrue = false;
  bool Toptrue = false;       // stays true only in Velmoran scenes and scenes without a theme word
  bool MexiTrue = false;
  bool ShortFrokTrue = false;
  bool Wigcheck = false;
  bool NeclaceCheck = false;
  bool BracletCheck = false;
  bool EaringCheck = false;
  bool SkinCheck = false;
  bool BlushCheck = false;
  bool EyeShadecheck = false;
  bool LipsCheck = false;
  bool CrownCheck = false;
  bool ShoesCheck = false;
  bool BagCheck = false;

  int DressNo = 0;    // last dress selected (after-wearing reveals)
  int SariNo = 0;     // last mexi selected (sari 14's piece)
  int BGcounter = 0;  // last background selected

  // Every flag false; the numbers stay (they start at 0 with the controller).
  void resetFlags() {
    const int dress = DressNo, sari = SariNo, bg = BGcounter;
    *this = DressUpWornState{};
    DressNo = dress;
    SariNo = sari;
    BGcounter = bg;
  }
  friend bool operator==(const DressUpWornState&, const DressUpWornState&) = default;

  // Something counts as dressed: a dress, a top, a mexi or a short dress.
  bool dressed() const { return DressTrue || Toptrue || MexiTrue || ShortFrokTrue; }
};

}  // namespace qv
