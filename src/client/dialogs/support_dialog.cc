/*
 * Builds a dialog whose buttons open links for reaching support. Build first gathers three links,
 * two looked up in the constant table and one mail link put together from settings, account and
 * device. An empty string is the shared sign that a way is not on offer, so a button is made just
 * for the links that have text.
 */
#include "client/dialogs/support_dialog.h"

#include "client/account/user_data_manager.h"
#include "client/app/settings.h"
#include "client/assets/bundle_loaders.h"
#include "client/assets/client_tables.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {
namespace {

/// Empty unless the downloaded constant is a web address.
std::string CommunityLink(tables::ConstEnumType constant) {
  const std::string& link = Tables().constDataTable().FindConstValue(constant);
  return IsWebLink(link) ? link : "";
}

std::string SupportMailLink() {
  const std::string& address = Settings::Current().supportAddress;
  // Without an address there is no link to make, so account and device are not read.
  if (address.empty()) return "";

  const Device& device = Device::Current();
  const std::string subject = fmt::format("In game support [{}] [{}]", MyAccount().nickName, MyAccount().playerCode);
  const std::string body = fmt::format(
      "* {} ({})\n* {} / ({})\n\n\nNote:\n"
      "- \u00a0Screenshot/Video will help us investigate\n"
      "- \u00a0Please write in date/time/timezone of the issue\n"
      "- \u00a0For purchase issue, please attach order receipt\n\n\n\n",
      kAppVersion, AssetBundleLoader::Instance().BundleVersion(), device.model, device.operatingSystem);
  // Subject and body hold spaces, brackets and line breaks, which a link cannot carry unescaped.
  // The address goes in as it stands.
  return fmt::format("mailto:{}?subject={}&body={}", address, EscapeForLink(subject), EscapeForLink(body));
}

}  // namespace

MessageDialogInquire* MessageDialogInquire::DoModal() {
  auto& dialog = Create<MessageDialogInquire>();
  dialog.Show();
  return &dialog;
}

void MessageDialogInquire::Build(theme::Kit& ui) {
  const std::pair<const char*, std::string> ways[] = {
      {"SupportQuestion", CommunityLink(tables::ConstEnumType::OPTION_COMUNITY_LINK_A)},
      {"SupportSuggestion", CommunityLink(tables::ConstEnumType::OPTION_COMUNITY_LINK_B)},
      {"SupportContactUs", SupportMailLink()},
  };
  ui.Dialog(Etc("SupportTitle"), {this, &DialogBase::Close}, [&] {
    const auto note = ui.Label(theme::kBody, Etc("SupportNone"));
    for (const auto& [captionKey, link] : ways) {
      if (link.empty()) continue;
      // The note starts visible and the first usable link hides it, so it remains when all three
      // are empty.
      note->SetActive(false);
      // The link is copied into the handler, because `ways` is gone by the time of a click.
      ui.Button(Etc(captionKey), theme::kInfo).OnClick(this, [link] { OpenLink(link); });
    }
  });
}

}  // namespace orvane::inline client
