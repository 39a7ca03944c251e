#pragma once

#include <vector>

#include "match/hud/cards/player_action_card_ui_minor.h"

namespace orvane::match {

/// A band across the screen that shows everybody what is done to a hand. It places itself, and starts hidden.
/// Presentations may overlap; each calls its own `onEnd`, and the last to end hides the band.
class InGamePeekCardUi final : public Component {
 public:
  using CardRow = tables::ActionCardData;
  using CardRows = std::vector<const CardRow*>;

  void ShowPeekAnimation(const CardRows& cards, Action onEnd);
  /// Turns them all into the default card.
  void ShowGiveChaosAnimation(const CardRows& cards, Action onEnd);
  void ShowIncompleteMoveAnimation(const CardRows& cards, const CardRow* changeTargetCard, Action onEnd);
  void ShowBurnAnimation(const CardRows& cards, Action onEnd);
  void ShowExplodeAnimation(const CardRows& cards, bool showBack, Action onEnd);
  void ShowFoxBombExplodeAnimation(const CardRows& cards, bool showBack, Action onEnd);
  /// A row of backs loses its last cards and gains new ones, face up.
  void ShowDrugAbuseAnimation(int numHandCardsBeforeRemove, int numHandCardsBeforeAdd, const CardRows& removed,
                              const CardRows& added, Action onEnd);
  void ShowDrugAbuseAnimationForAdd(int numHandCardsBeforeAdd, const CardRows& added, Action onEnd);
  /// Some cards turn into one kind, and the hand is filled up with another.
  void ShowEgoRunawayAnimation(const CardRows& unchanged, const CardRows& toChange, int numAddCardsToEmptySlot,
                               const CardRow* addCardDataForChange, const CardRow* addCardDataToEmptySlot,
                               Action onEnd);

  void Build(theme::Kit& ui);

 private:
  /// One place of the row.
  struct CardUIData {
    Ref<Node> root;
    Ref<PlayerActionCardUiMinor> cardUI;
    Ref<ui::Group> canvasGroup;
    Ref<ui::Image> effect;
  };
  using Places = std::vector<CardUIData>;

  Places PlacesFrom(int first, int count) const;
  void DisableCardUIsAll();
  Places SetActionCardList(const CardRows& cards, int first, bool showBack, float alpha = 1);
  void Explode(const CardRows& cards, bool showBack, std::string_view emoji, Action onEnd);

  Sequence Open(float fadeSeconds);
  void Flip(const Sequence& show, const Places& places, const CardRow* target);
  void Insert(const Sequence& show, const Places& places);
  void FadeOutAndClose(const Sequence& show, Action onEnd);
  void Close(const Sequence& show, Action onEnd, float lingerSeconds = 0);

  Places cardUIDataList;
  Ref<ui::Group> m_canvasGroup;
  int m_running = 0;
};

}  // namespace orvane::match
