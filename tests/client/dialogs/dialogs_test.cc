/*
 * Opens plain dialogs and the ready-made boxes on a screen with one button of its own, and judges
 * the state by what a player could press after things have settled. Dialogs stack up: the top one
 * takes the input, and one that does not nest covers those before it as a new layer until it
 * closes. The plain dialog's options choose between these cases. For the boxes, the answers write
 * words into `heard`, whose order shows which callbacks ran. Showing and closing take time, so the
 * helpers step half a second before they look or tap.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/settings.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/small_dialogs.h"
#include "client/dialogs/support_dialog.h"
#include "client/support/screen_fixture.h"
#include "core/lists.h"
#include "engine/platform/device.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

/// A dialog with one button that closes it.
struct PlainDialog final : DialogBase {
  // By default a dialog joins those already open, leaves the screen below visible and does not
  // blur it.
  struct Kind {
    bool nests = true;
    bool fullScreen = false;
    Blur blur = Blur::No;
  };

  static Ref<PlainDialog> DoModal(const std::string& caption, const Kind& kind) {
    AddTemplate("Plain", ui::BuildAs<PlainDialog>);
    auto& dialog = Create<PlainDialog>("Plain");
    dialog.caption->SetText(caption);
    // The options are set before Show, which is the call that acts on them.
    dialog.allowNested = kind.nests;
    dialog.IsFullScreen = kind.fullScreen;
    dialog.Show(kind.blur);
    return dialog;
  }

  void Build(theme::Kit& ui) {
    // The only button carries the dialog's caption as its label, so tapping "A" closes dialog A.
    ui.Dialog("", [&] { ui.Button("").LabelInto(caption).OnClick(this, &DialogBase::Close); });
  }
  void OnHide() override { ++hides; }

  Ref<ui::Label> caption;
  int hides = 0;
};

class Dialogs : public ScreenTest {
 protected:
  Dialogs() {
    MainController::Instance();
    Node::Create("Screen", UIRoot::DefaultPanel(), [](Node& root) {
      // "Below" is reachable only while no dialog is open, which makes it the sign that everything
      // has closed.
      theme::Kit ui(root);
      ui.Root().Fill();
      ui.Button("Below").Anchor(ui::kTopLeft);
    });
  }

  Ref<PlainDialog> Open(const std::string& caption, const PlainDialog::Kind& kind = {}) {
    return PlainDialog::DoModal(caption, kind);
  }
  /// Which of the usual buttons a player can press once everything has settled.
  std::vector<std::string> Reachable() {
    StepSeconds(0.5);
    return Filter(std::vector<std::string>{"Below", "A", "B", "C"},
                  [](const std::string& caption) { return ui::Driver::CanTap(caption); });
  }
  Action Note(std::string word) {
    // The word is captured by value because the action outlives this call.
    return {kNoOwner, [this, word] { heard.push_back(word); }};
  }
  void Tap(const char* name) {
    StepSeconds(0.5);
    player.Tap(name);
  }

  DialogManager& manager = DialogManager::Instance();
  std::vector<std::string> heard;
};

TEST_F(Dialogs, OnlyTheTopOneHearsThePlayer) {
  const auto a = Open("A");
  const auto b = Open("B");
  EXPECT_THAT(Reachable(), ElementsAre("B"));
  manager.DialogHide(b);
  EXPECT_THAT(Reachable(), ElementsAre("A"));
  // B is hidden but not closed. The call then reports false and leaves A open, as the steps below
  // show.
  EXPECT_FALSE(manager.HideLastShownDialog());
  manager.DialogShow(b);
  Tap("B");
  EXPECT_THAT(Reachable(), ElementsAre("A"));

  // Destroying the node without closing the dialog must still take it off the manager's count and
  // free the screen below.
  a->node()->Destroy();
  EXPECT_THAT(Reachable(), ElementsAre("Below"));
  EXPECT_EQ(manager.DialogShowCount(), 0);
}

TEST_F(Dialogs, CoveredOnesComeBackUnlessTheyWereHidden) {
  const auto a = Open("A");
  const auto b = Open("B");
  // Hidden by request before C covers the rest. Closing C may bring back only what C itself
  // covered, so A returns and B does not.
  manager.DialogHide(b);
  Open("C", {.nests = false});
  EXPECT_FALSE(a->active());

  Tap("C");
  EXPECT_THAT(Reachable(), ElementsAre("A"));
  EXPECT_FALSE(b->active());
}

TEST_F(Dialogs, ALayerThatEmptiesWhileCoveredIsSkipped) {
  Open("A");
  const auto b = Open("B", {.nests = false});
  Open("C", {.nests = false});
  // B's layer sits between A and C and is now empty. Closing C must pass over it and uncover A.
  b->Close();
  EXPECT_THAT(Reachable(), ElementsAre("C"));
  Tap("C");
  EXPECT_THAT(Reachable(), ElementsAre("A"));
}

TEST_F(Dialogs, OpenOnesOutlastTheLoadOfTheGame) {
  struct EmptyScene final : GameScene {
    // Does nothing when enabled, so whatever is open after the load was there before it.
    void OnSceneEnabled(const Entry&) override {}
  };
  AddTemplate("Empty", [](Node& root) { root.Add<EmptyScene>(); });
  RegisterScene({SceneType::Lobby, "Empty"});
  const auto a = Open("A");
  const auto b = Open("B", {.nests = false});
  MainController::Instance().MoveToGame();
  ASSERT_TRUE(StepUntil([] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::Lobby; }));
  StepSeconds(2);

  EXPECT_THAT(Reachable(), ElementsAre("B"));
  Tap("B");
  EXPECT_THAT(Reachable(), ElementsAre("A"));
  // The dialog still hangs under the dialog panel, with its layer in between, and was not moved
  // into the new scene.
  EXPECT_EQ(a->node()->parent()->parent(), UIRoot::DialogPanel());
}

TEST_F(Dialogs, ClosingTwiceHidesOnceAndTheBackKeyNever) {
  const auto a = Open("A");
  const auto b = Open("B");
  b->Close();
  b->Close();
  // The second Close finds the dialog already closing and must not run OnHide again.
  EXPECT_EQ(b->hides, 1);
  // Dismissing a dialog this way closes it without OnHide, so A's count stays at 0.
  EXPECT_TRUE(manager.HideLastShownDialog());
  EXPECT_EQ(a->hides, 0);
  EXPECT_THAT(Reachable(), ElementsAre("Below"));
}

TEST_F(Dialogs, BlurAndCamerasFollowWhatIsOpen) {
  const Camera& below = *UIRoot::UiCamera();
  const auto a = Open("A", {.blur = Blur::Yes});
  const auto b = Open("B", {.fullScreen = true});
  const auto c = Open("C", {.fullScreen = true});
  // A full-screen dialog above makes A transparent rather than closing it.
  EXPECT_EQ(a->Get<ui::Group>()->alpha(), 0);
  b->Close();
  // C still fills the screen, so closing B alone may not switch the camera below back on.
  EXPECT_FALSE(below.enabled());
  c->Close();
  EXPECT_TRUE(below.enabled());
  EXPECT_EQ(a->Get<ui::Group>()->alpha(), 1);
  // A asked for the blur, so it applies again once A is visible and ends with A.
  EXPECT_GT(below.post.blur, 0);
  a->Close();
  EXPECT_EQ(below.post.blur, 0);
}

TEST_F(Dialogs, AMessageBoxRunsOneAnswerAndGoes) {
  const auto ask = [&] { MessageDialog::DoModal("Title", "Sure?", BtnType::OkCancel, Note("ok"), Note("cancel")); };
  ask();
  Tap("Ok");
  ask();
  Tap("Cancel");
  ask();
  // Dismissing the box counts as Cancel, which is why "cancel" is heard twice in a row.
  manager.HideLastShownDialog();
  PopupDialog::DoModal("Which?", "Left", "Right", Note("left"), Note("right"));
  Tap("Right");
  MessageDialogPrice::DoModal("Buy", "", 40000001, 5, MessageDialogPrice::BtnType::Ok, Note("paid"));
  // The price box names its accepting button "Pay" where the message box has "Ok".
  Tap("Pay");
  EXPECT_THAT(heard, ElementsAre("ok", "cancel", "cancel", "right", "paid"));
  EXPECT_THAT(Reachable(), ElementsAre("Below"));
}

// Every two-answer box stands its answers in one order, that of the guild's join question: the one that goes on
// first, the one that backs out after it.
TEST_F(Dialogs, TheAnswerThatGoesOnStandsLeftOfTheOneThatBacksOut) {
  const auto leftOf = [](const char* first, const char* second) {
    return ui::Driver::PointOn(first).x < ui::Driver::PointOn(second).x;
  };
  MessageDialog::DoModal("Quit?", "", BtnType::OkCancel, Note("ok"));
  StepSeconds(0.5);
  EXPECT_TRUE(leftOf("Ok", "Cancel")) << "message box";
  // No action was given for Cancel, so the box closes and nothing is heard. The same holds for the
  // price box.
  Tap("Cancel");
  MessageDialogPrice::DoModal("Hire", "", 40000001, 100, MessageDialogPrice::BtnType::OkCancel, Note("paid"));
  StepSeconds(0.5);
  EXPECT_TRUE(leftOf("Pay", "Cancel")) << "price box";
  Tap("Cancel");
  EXPECT_THAT(heard, testing::IsEmpty());
}

// The answer that acts is the one the box invites to, on whichever side it stands; one that only closes stays quiet.
TEST_F(Dialogs, ATwoAnswerBoxInvitesToTheAnswerThatActs) {
  // An answer acts if it has a callback. When both do, as in the last case, the right one invites.
  struct Case {
    bool leftActs, rightActs;
    bool leftInvites;
  };
  for (const Case& each : {Case{true, false, true}, Case{false, true, false}, Case{true, true, false}}) {
    PopupDialog::DoModal("Which?", "Left", "Right", each.leftActs ? Note("left") : nullptr,
                         each.rightActs ? Note("right") : nullptr);
    StepSeconds(0.5);
    const auto fill = [](const char* answer) { return ui::Driver::Find(answer)->Get<ui::Image>()->panel->fill; };
    // The inviting answer is recognised by its fill, which must be that of the theme's action
    // button. Exactly one of the two may have it.
    EXPECT_EQ(fill("LeftAnswer") == theme::kAction.box.fill, each.leftInvites) << each.leftActs << each.rightActs;
    EXPECT_EQ(fill("RightAnswer") == theme::kAction.box.fill, !each.leftInvites) << each.leftActs << each.rightActs;
    // Left has no callback in the second round and only closes the box, so three taps leave two
    // words.
    Tap("Left");
  }
  EXPECT_THAT(heard, ElementsAre("left", "left"));
}

TEST_F(Dialogs, AnAnswerMayCloseItsBoxAndOpenAnother) {
  Ref<MessageDialog> box;
  // `box` is captured by reference because it is assigned only after this lambda exists.
  const auto replace = [&] {
    box->Close();
    Open("A");
  };
  box = MessageDialog::DoModal("", "Sure?", BtnType::OkCancel, nullptr, {kNoOwner, replace});
  // The callback closes its own box and opens A while the dismissal is still under way. A must not
  // be taken for the dialog to close.
  manager.HideLastShownDialog();
  EXPECT_THAT(Reachable(), ElementsAre("A"));
}

TEST_F(Dialogs, TheInputBoxTakesOnlyLettersAndDigits) {
  MessageDialog::DoInputTextFieldDialog("", "Code", BtnType::Ok,
                                        {kNoOwner, [&](const std::string& text) { heard.push_back(text); }});
  StepSeconds(0.5);
  // A paste without a single letter or digit leaves the field empty.
  player.Key(WindowEvent::Key::Paste, false, "!!!");
  player.Text("a-1é" + std::string(30, 'z'));
  Tap("Ok");
  // The dash and the accented letter are dropped and the text is cut at 21 characters: "a1" and 19
  // of the 30 z.
  EXPECT_THAT(heard, ElementsAre("a1" + std::string(19, 'z')));
}

TEST_F(Dialogs, AWaitingBoxCountsAndGivesUpUnlessWithdrawn) {
  const Ref<MessageDialog> box = MessageDialog::CreateTimerDialog("Wait", "", Note("withdrawn"));
  StepSeconds(61.5);
  // The box counts the seconds waited: after 61.5 it shows one minute and one second.
  EXPECT_TRUE(ui::Driver::Shows("01:01"));
  // Withdraws the box without running its callback, so "withdrawn" is never heard.
  box->CloseOnly();
  MessageDialog::CreateTimerDialog("Wait", "", Note("gave up"));
  manager.HideLastShownDialog();
  const Ref<MessageDialog> pressed = MessageDialog::CreateTimerDialog("Wait", "", Note("pressed"));
  Tap("Ok");
  // Pressing Ok runs the callback but leaves the box open, so the caller has to close it.
  EXPECT_TRUE(pressed);
  pressed->Close();
  EXPECT_THAT(heard, ElementsAre("gave up", "pressed"));
}

TEST_F(Dialogs, SupportOpensOnlyTheCommunityLinksThatAreWebAddresses) {
  App other({.seed = 1});  // An App loads its tables only once.
  RegisterClient();
  ClientTables::Instance().LoadTablesFrom(EditedTableFiles({{"ConstDataValue",
                                                             "constEnum,constValue\n"
                                                             "OPTION_COMUNITY_LINK_A,file:///etc/passwd\n"
                                                             "OPTION_COMUNITY_LINK_B,https://forum.example.org"}}));
  UIRoot::WakeUp();
  Device::Current().linkOpener = {kNoOwner, [&](const std::string& link) { heard.push_back(link); }};
  MessageDialogInquire::DoModal();
  other.Step(0.5);
  // The first link is a file address, so its button cannot be pressed, while the https one opens
  // as given.
  EXPECT_FALSE(ui::Driver::CanTap(Etc("SupportQuestion")));
  player.Tap(Etc("SupportSuggestion"));
  EXPECT_THAT(heard, ElementsAre("https://forum.example.org"));
}

TEST_F(Dialogs, SupportOpensAnEscapedMailLink) {
  Settings::Current().supportAddress = "help@example.org";
  Device::Current().linkOpener = {kNoOwner, [&](const std::string& link) { heard.push_back(link); }};
  MessageDialogInquire::DoModal();
  Tap("Contact us");
  // Spaces become %20 and the opening bracket %5B, as a mail link requires. What follows the
  // bracket is not compared.
  EXPECT_THAT(heard, ElementsAre(testing::StartsWith("mailto:help@example.org?subject=In%20game%20support%20%5B")));
}

}  // namespace
}  // namespace orvane::test
