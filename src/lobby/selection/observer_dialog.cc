/*
 * Takes a battle id, passes it to the scene's `JoinRoom` and shows how the join goes. `ShowState`
 * is both called here and handed to `JoinRoom` as its callback. It keeps `m_isJoining`, which
 * blocks a second attempt and tells `OnHide` whether there is a join to cancel.
 */
#include "lobby/selection/observer_dialog.h"

#include "client/account/observ.h"
#include "client/theme/texts.h"
#include "core/text.h"

namespace orvane::lobby {

void ObserverDialog::Open(SelectCharacter& scene) {
  if (Observ::Instance().LOCK) return;
  ObserverDialog& dialog = Create<ObserverDialog>();
  dialog.m_scene = scene;
  dialog.Show();
}

void ObserverDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("ObserverPopupTitle"), [&] {
    ui.Label(theme::kBody, Etc("ObserverPopupDesc"));
    input = ui.TextField(Etc("ObserverPopupInput")).Name("BattleId");
    input->onSubmit.Add(this, [this](const std::string&) { OnEndEdit(); });
    input->onChanged.Add(this, [this](const std::string&) { UpdateWatchButton(); });
    objLoading = ui.Label(theme::kStrong, Etc("ObserverPopupWait")).With<theme::Pulse>().Hidden();
    ui.Buttons([&] {
      btnOk = ui.Button(Etc("SelectUiWatch")).Name("JoinBattle").OnClick(this, &ObserverDialog::OnEndEdit);
      ui.Button(Etc("ButtonInfoCancel"), theme::kQuiet).OnClick(this, &ObserverDialog::Close);
    });
  });
  UpdateWatchButton();
}

// Greyed out without an id, so that a press on it is not met with silence.
void ObserverDialog::UpdateWatchButton() { btnOk->SetInteractable(!Trim(input->text()).empty()); }

bool ObserverDialog::BackKeyAction() {
  Close();
  return true;
}

void ObserverDialog::OnHide() {
  // After a success `m_isJoining` is already false when `Close` is called, so the match just
  // joined is not cancelled.
  if (m_isJoining && m_scene) m_scene->CancelPVPMatching();
}

void ObserverDialog::OnEndEdit() {
  const std::string battleId(Trim(input->text()));
  // Submitting from the text field does not go through the button, so the empty id has to be
  // refused here too.
  if (battleId.empty() || m_isJoining || !m_scene) return;
  // Shown before the join starts, so that an answer given during `JoinRoom` is not overwritten by
  // the waiting state.
  ShowState(ObserverState::Wait);
  m_scene->JoinRoom(battleId, {this, &ObserverDialog::ShowState});
}

void ObserverDialog::ShowState(ObserverState state) {
  m_isJoining = state == ObserverState::Wait;
  if (state == ObserverState::Sucess) return Close();
  btnOk->node()->SetActive(!m_isJoining);
  objLoading->SetActive(m_isJoining);
  if (m_isJoining) return;

  // Any state besides waiting and success ends up here as a failure. The field is emptied because
  // its placeholder, which carries the red message, shows only without text.
  input->SetText("");
  input->placeholder().SetText("<color=#ff0000>" + Etc("ObserverBattleidNone") + "</color>");
  UpdateWatchButton();
}

}  // namespace orvane::lobby
