#pragma once
// The rate-us prompt that the selection scenes carry: a "PopupHandler" object with its
// PopupHandler_ZK, and the hidden "RateUsPopup" it shows, holding the star panel "RateUsPanel"
// (RateUsCheckObj). The panel's children, in order: "Title", "Star1".."Star5" (each with its lit
// star "Lit"), "SuggestionBox" (with "Post"), "Close" (index 7, grown in after 3 s) and
// "ThankYou_Text".
namespace qv {

class GameObject;
class World;

// Adds the prompt on top of `canvas`; returns the handler's object.
GameObject& addRateUsPrompt(World& world, GameObject& canvas);

}  // namespace qv
