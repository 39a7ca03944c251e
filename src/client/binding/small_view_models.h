#pragma once

#include "client/binding/view_model.h"

namespace orvane::inline client {

/// A card on the deck screen.
struct DeckSettingCardViewModel final : ViewModel {
  SpriteProperty cardBackGround{this, "cardBackGround"};
  SpriteProperty cardMain{this, "cardMain"};
  StringProperty cardText{this, "cardText"};
};

/// The tip panel of the tutorial match.
struct TutorialTipViewModel final : ViewModel {
  SpriteProperty tipImageSprite{this, "tipImageSprite"};
  StringProperty tipTitle{this, "tipTitle"};
  StringProperty tipDesc{this, "tipDesc"};
};

}  // namespace orvane::inline client
