/*
 * Links a Google Play sign-in to an account through the options and releases it again. The state
 * is checked in two places that must agree: the account's list of platform links, and the icon's
 * alpha, 0.3 while unlinked and 1 while linked. A second account then tries a sign-in that is
 * already taken, where the link waits for a choice between the accounts. The last test switches
 * languages and checks the labels of both buttons.
 */
#include "lobby/profile/platform_login.h"

#include <gmock/gmock.h>

#include "client/account/user_data_manager.h"
#include "client/app/sns_manager.h"
#include "client/net/dialogs/account_dialog.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/platform/phone_services.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/shell/option_ui.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

using protocol::Platform;

// Both players below sign in with this one id, which is what makes the second link a conflict.
const SignInService::Account kAnnsSignIn{.id = "platform-user-ann", .name = "Ann P."};

/// Links and releases a platform account through the options, with the platform's sign-in as a player would.
class PlatformLoginTest : public test::LobbyTest {
 protected:
  // The client is entered only for the length of this call, so the tests enter it again before
  // they read its user data or its nodes.
  void OpenOptions(sim::Client& client) {
    const auto in = client.Enter();
    // Set before any tap on the link button, since this is the account that the sign-in then
    // gives.
    SignInService::Instance().availableAccount = kAnnsSignIn;
    OptionUi::DoModal(nullptr);
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("LinkGooglePlay"); }));
  }

  static bool IsMarkedLinked() {
    return std::ranges::any_of(UserData().logData.userPlatformInfo,
                               [](const UserPlatformInfo& link) { return link.platform == Platform::GooglePlay; });
  }
  // Needs the options to be open, because the login part is sought below the dialog panel and
  // dereferenced directly.
  static float IconAlpha() {
    const Node* icon = UIRoot::DialogPanel()->FindBelow<PlatformLogin>()->node()->FindDescendant("IconGooglePlay");
    return icon->Get<ui::Group>()->color().a;
  }
};

TEST_F(PlatformLoginTest, AFreePlatformAccountIsLinkedAndReleased) {
  sim::Client& ann = Regular();
  OpenOptions(ann);
  const auto in = ann.Enter();
  EXPECT_FLOAT_EQ(IconAlpha(), 0.3f);
  Tap(ann, "LinkGooglePlay");
  ASSERT_TRUE(Sees(Etc("PopupLinkAccountOnDesc"), 5));
  EXPECT_TRUE(IsMarkedLinked());
  EXPECT_FLOAT_EQ(IconAlpha(), 1);

  // Signed in already, the button does nothing more.
  Tap(ann, Etc("ButtonInfoConfirm"));
  Tap(ann, "LinkGooglePlay");
  world.Run(1);
  // IsMarkedLinked would also hold with two entries for the platform, so the size shows that the
  // second tap added none.
  EXPECT_EQ(UserData().logData.userPlatformInfo.size(), 1u);

  Tap(ann, "UnlinkGooglePlay");
  ASSERT_TRUE(world.RunUntil([] { return !IsMarkedLinked(); }, 5));
  EXPECT_FLOAT_EQ(IconAlpha(), 0.3f);

  // The store remembers it too.
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_FALSE(IsMarkedLinked());
}

TEST_F(PlatformLoginTest, AnotherAccountsPlatformAccountIsMarkedOnlyOnceTheChoiceKeepsThisAccount) {
  sim::Client& ann = Regular();
  OpenOptions(ann);
  Tap(ann, "LinkGooglePlay");
  // Ann's link has to be complete before Bob tries; otherwise he would find the sign-in free, as
  // in the test above, and get no choice.
  ASSERT_TRUE(Sees(Etc("PopupLinkAccountOnDesc"), 5));

  sim::Client& bob = Regular();
  OpenOptions(bob);
  // From here on the user data and the dialog that the helpers read are Bob's.
  const auto in = bob.Enter();
  Tap(bob, "LinkGooglePlay");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("CurrentAccount"); }, 5));
  EXPECT_FALSE(IsMarkedLinked()) << "not before the choice";
  EXPECT_FLOAT_EQ(IconAlpha(), 0.3f);

  // Three taps settle it: the account to keep, the confirmation of that choice, and the button of
  // the message box.
  Tap(bob, "CurrentAccount");
  Tap(bob, "Confirm");
  Tap(bob, Etc("ButtonInfoConfirm"));
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("CurrentAccount"); }, 5));
  EXPECT_TRUE(IsMarkedLinked());
  EXPECT_FLOAT_EQ(IconAlpha(), 1);
}

// The release button takes its room first, and in these languages both names are long.
TEST_F(PlatformLoginTest, TheLinkButtonsFollowAChangeOfLanguageAndKeepTheNameOnOneLine) {
  sim::Client& ann = Regular();
  OpenOptions(ann);
  const auto in = ann.Enter();
  for (const char* language : {"Español", "Português", "Русский", "Tiếng Việt", "日本語"}) {
    SCOPED_TRACE(language);
    Tap(ann, "Language");
    Tap(ann, language);
    world.Run(0.5f);
    // Looked up again for each language, so the test does not rely on the nodes outliving the
    // change.
    const Node* button = UIRoot::DialogPanel()->FindBelow<PlatformLogin>()->node()->FindDescendant("LinkGooglePlay");
    const std::vector<ui::Label*> labels = button->FindAllBelow<ui::Label>();
    // Etc gives the text in the language just chosen, so finding a label with it proves that the
    // button has followed the change.
    const auto name = std::ranges::find(labels, Etc("MainMenuOptionLinkGooglePlay"), &ui::Label::text);
    ASSERT_NE(name, labels.end());
    EXPECT_EQ((*name)->layout().lines.size(), 1u) << (*name)->text();
    const Node* release = UIRoot::DialogPanel()->FindBelow<PlatformLogin>()->node()->FindDescendant("UnlinkGooglePlay");
    EXPECT_EQ(release->FindBelow<ui::Label>()->text(), Etc("MainMenuOptionUnlink"));
  }
}

}  // namespace
}  // namespace orvane::lobby
