/*
 * Registers a builder under the path of each community template, which is how FindTemplate comes
 * to know them. A new row or window needs its own entry here before its kPath can be looked up.
 */
#include "lobby/community/community_templates.h"

#include "client/theme/templates.h"
#include "lobby/community/community_friends.h"
#include "lobby/community/community_ui.h"
#include "lobby/community/friend_popup.h"

namespace orvane::lobby {

void RegisterCommunity() {
  AddTemplates({
      {CommunityUi::kPath, ui::BuildAs<CommunityUi>},
      {CommunityBanner::kPath, ui::BuildAs<CommunityBanner>},
      {CommunityCategoryText::kPath, ui::BuildAs<CommunityCategoryText>},
      {CommunityFriendItem::kPath, ui::BuildAs<CommunityFriendItem>},
      {FriendPopup::kPath, ui::BuildAs<FriendPopup>},
      {FriendInviteData::kPath, ui::BuildAs<FriendInviteData>},
  });
}

}  // namespace orvane::lobby
