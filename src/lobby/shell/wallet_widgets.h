#pragma once

#include "client/theme/kit.h"

namespace orvane::lobby {

/// The diamonds of a linked wallet in the top bar, beside the button of its badges.
class LobbyDiamond final : public Component {
 public:
  void Build(theme::Kit& ui);
  void UpdateData();
  Routine ShowGainAnimation(double from, double to);

 private:
  Ref<theme::Amount> _diamond;
};

/// The same for its stones, which a tap offers to exchange for diamonds.
class LobbyStone final : public Component {
 public:
  void Build(theme::Kit& ui);
  void UpdateData();
  void ShowGainAnimation();
  Routine ShowExchangeAnimation(int32_t from, int32_t to);

 private:
  Ref<theme::Amount> _stone;
};

/// The button of the options that fetches the code with which a wallet is linked. Only an edition with a wallet has it.
class OptionWallet final : public Component {
 public:
  void Build(theme::Kit& ui);

 private:
  void OnClick();
};

}  // namespace orvane::lobby
