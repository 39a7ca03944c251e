/*
 * Lays out samples of the interface kit on two screens, so that its widgets can be seen side by
 * side in their various states. The gallery is a page of three columns built from the helpers
 * above it, and the other screen is a dialog over a backdrop and a navigation bar. Nothing here
 * reads the account; all texts and amounts are fixed.
 */
#include "sim/screens/screen_list.h"

namespace orvane::sim {
namespace {

using namespace client::theme;

// Three rows of buttons. The dot calls set the layout and the arrow reaches the widget itself,
// which is why Grow comes before Set on the price button.
void ShowButtons(Kit& ui) {
  ui.Section("Buttons");
  ui.Row().Gap(kGap).Holds([&] {
    ui.Button("Play").Grow();
    ui.Button("Cancel", kQuiet).Grow();
    ui.Button("Give up", kDanger).Grow();
  });
  ui.Row().Gap(kGap).Holds([&] {
    ui.PriceButton(Sprite::Emoji("🪙")).Grow()->Set(1250);
    ui.Button("💬 Chat", kInfo).Grow();
    ui.Button("Locked").Grow().Interactable(false);
  });
  ui.Row().Gap(kGap).Holds([&] {
    // A badge belongs to the tile inside whose Holds it is made. The first is left without a count
    // and the second shows 12.
    ui.TileButton("📅", "Daily").Holds([&] { ui.Badge(); });
    ui.TileButton("✉️", "Mail").Holds([&] { ui.Badge()->SetCount(12); });
    ui.IconButton("⚙️");
    ui.ArrowButton(true);
    // The spacer takes the free width and pushes the battle button to the far end of the row.
    ui.Spacer();
    ui.BigButton("⚔️ Battle");
  });
}

void ShowThings(Kit& ui) {
  ui.Section("Cards and rewards");
  ui.Row().Gap(kGap).Holds([&] {
    // The card is kept in a variable because it is changed twice; the others are set in one go.
    const Ref<GameCard> chosen = ui.GameCard();
    chosen->Set("Three", Sprite::DieFace(3, kWhite, kInkColor), "Move 3 blocks", kOwnColor);
    chosen->SetHighlighted(true);
    ui.GameCard()->Set("Cleave", Sprite::Emoji("🪓"), "Attack for 150% of your AP", kOtherColor);
    ui.GameCard()->Set("Shield", Sprite::Emoji("🛡️"), "Blocks the next attack", kHealthColor);
    ui.CardBack();
  });
  ui.Row().Gap(kGap).Holds([&] {
    // Into collects cells in the order they are made, so index 0 is the coins and index 1 the
    // gems. The third cell is not collected and stays plain.
    std::vector<Ref<RewardCell>> cells;
    ui.RewardCell().Into(cells)->Set(Sprite::Emoji("🪙"), 1500);
    ui.RewardCell().Into(cells)->Set(Sprite::Emoji("💎"), 20);
    ui.RewardCell()->Set(Sprite::Emoji("🐺").Recolored(kMagicColor), 1);
    cells[0]->SetClaimed(true);
    cells[1]->SetHighlighted(true);
    ui.Portrait(132, Sprite::Emoji("🧙‍♀️"));
    ui.Column().Gap(10).Holds([&] {
      ui.Tag("New", kOtherColor);
      ui.Tag("Best value", kActionColor);
      ui.Tag("Lv 3");
    });
  });
}

void ShowSettings(Kit& ui) {
  ui.Switch("Music")->SetOn(true);
  ui.Switch("Notifications");
  ui.Checkbox("Show tips")->SetOn(true);
  ui.Slider()->SetValue(0.7f);
  ui.TextField("Your name");
  ui.ComboBox()->AddOption("English");
  ui.TextArea("Say something about your guild");
  ui.Divider();
  for (const Color color : {kOwnColor, kHealthColor, kAmberColor}) {
    // LabelInto fills this reference while the bar is being built, so the text can only be set
    // afterwards. Bar and caption are separate values: 0.55 has to be matched by hand with 55 /
    // 100.
    Ref<ui::Label> caption;
    ui.ProgressBar(color).LabelInto(caption)->SetValue(0.55f);
    caption->SetText("55 / 100");
  }
}

void ShowRivals(Kit& ui) {
  ui.TabBar([&] {
    ui.Tab("World")->SetOn(true);
    ui.Tab("Friends");
  });
  ui.Scroller([&] {
    for (int rank = 1; rank <= 12; ++rank) {
      ui.Well().Background(rank == 2 ? kOwnWell : kWell).Holds([&] {
        ui.Label(kStrong, std::to_string(rank)).Width(36);
        ui.Label(Left(kStrong), rank == 2 ? "🧙‍♀️ You" : "🧝 Wren").OneLine().Grow();
        // The trophies fall by 7 with each rank, from 233 at the first to 156 at the twelfth, so
        // the list reads as sorted.
        ui.Amount(Sprite::Emoji("🏆"))->Set(240 - 7 * rank);
        ui.SmallButton("Visit");
      });
    }
  });
}

void ShowGallery(Kit& ui) {
  const auto balances = [&] {
    ui.CurrencyPill(Sprite::Emoji("🪙"))->Set(1250);
    ui.CurrencyPill(Sprite::Emoji("💎"))->Set(80);
  };
  const auto columns = [&] {
    ui.Row().Grow().Gap(kMargin).AlignItems(ui::Align::Stretch).Holds([&] {
      // The first two columns have fixed widths, 880 and 380, and the rivals' panel grows into
      // what is left.
      ui.Column().Width(880).Gap(kGap).Holds([&] {
        ShowButtons(ui);
        ShowThings(ui);
      });
      ui.Panel([&] { ShowSettings(ui); }).Width(380);
      ui.Panel([&] { ShowRivals(ui); }).Grow();
    });
  };
  ui.Page("The kit", nullptr, columns, balances);
}

void ShowDialog(Kit& ui) {
  ui.Backdrop();
  ui.NavBar([&] {
    ui.NavTab("🛒", "Shop");
    ui.NavTab("⚔️", "Battle")->SetOn(true);
    ui.NavTab("📜", "Journal");
  });
  ui.Label(kBanner, "Victory").Anchor(ui::kTop, 0, -60);
  ui.Dialog("Season reward", nullptr, [&] {
    // The colour tags in this text and the small one below show named colours inside a label, next
    // to brackets that are plain text.
    ui.Label(kBody, "You finished the season in the <color=yellow>Bronze League</color>. Well played!");
    ui.Row().Centered().Gap(kGap).Holds([&] {
      ui.RewardCell()->Set(Sprite::Emoji("🪙"), 500);
      ui.RewardCell()->Set(Sprite::Emoji("🎁"), 2);
    });
    ui.Label(kSmall, "<color=green>[Links]</color>, <color=cyan>(+5)</color> and <color=grey>the next level</color>");
    ui.Buttons([&] {
      ui.Button("Later", kQuiet);
      ui.Button("Claim");
    });
  });
}

}  // namespace

ScreenList KitScreens() {
  return {
      {"kit_gallery", [](Stage& stage) { stage.Show(ShowGallery); }},
      {"kit_dialog", [](Stage& stage) { stage.Show(ShowDialog); }},
  };
}

}  // namespace orvane::sim
