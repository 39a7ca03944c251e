/*
 * Ties the template paths of the profile screens to the functions that build their components. The
 * profile window looks up its hero and record rows by these paths while it is being built, so this
 * must have run before it opens.
 */
#include "lobby/profile/profile_templates.h"

#include "client/theme/templates.h"
#include "lobby/profile/profile_info_change.h"
#include "lobby/profile/profile_ui.h"

namespace orvane::lobby {

void RegisterProfile() {
  AddTemplates({
      {ProfileCosmeticItem::kDiceSkinPath, ui::BuildAs<ProfileCosmeticItem>},
      {ProfileCosmeticItem::kEmoticonPath, ui::BuildAs<ProfileCosmeticItem>},
      {ProfileHeroData::kPath, ui::BuildAs<ProfileHeroData>},
      {ProfileIcon::kPath, ui::BuildAs<ProfileIcon>},
      {ProfileInfoChange::kPath, ui::BuildAs<ProfileInfoChange>},
      {ProfileRecordData::kPath, ui::BuildAs<ProfileRecordData>},
      {ProfileTitleCategory::kPath, ui::BuildAs<ProfileTitleCategory>},
      {ProfileTitleItem::kPath, ui::BuildAs<ProfileTitleItem>},
      {ProfileUI::kPath, ui::BuildAs<ProfileUI>},
  });
}

}  // namespace orvane::lobby
