/*
 * Changes the look of renderers over time or at clip events, through property overrides or, in
 * ART_AnimationEventMaterialChanger, by replacing their material lists. The classes that listen to
 * clips match the event's name and pass its number on, cut down to an integer, where the method
 * takes one. Those that run by frame add up time or an offset and write the value that follows
 * from it. Where a change is undone, that happens on a call to reset or revert, or when the
 * component is disabled.
 */
#include "match/view/material_changers.h"

#include "core/lists.h"
#include "match/board/game_block.h"

namespace orvane::match {

void MaterialChanger::Change(Action onChangeEnd) {
  // With nothing to animate the callback runs at once, so whoever waits for the end still goes on.
  if (!meshRender || !active()) return onChangeEnd();
  StartRoutine(Run(std::move(onChangeEnd)));
}

void MaterialChanger::Reset() {
  // The routine stops before the override goes, or its next frame would set the property again.
  StopRoutines();
  if (meshRender) meshRender->overrides.Remove(propertyName);
}

Routine MaterialChanger::Run(Action onEnd) {
  for (float timer = 0; timer < playTime; timer += DeltaTime()) {
    meshRender->overrides.Set(propertyName, Lerp(startValue, endValue, timer / playTime));
    co_await NextFrame();
  }
  // The loop ends short of the full value: with a playTime of 0.5 and frames of 0.2 seconds it
  // writes 0, 0.4 and 0.8 of the way. With a playTime of 0 this is the only write.
  meshRender->overrides.Set(propertyName, endValue);
  onEnd();
}

void ART_AnimationEventBlockCutter::CutBlock(CutType cutType) {
  if (!gameblock) gameblock = node()->FindAbove<GameBlock>();
  if (!gameblock || gameblock->isBlockBasePortal()) return;
  for (const auto& renderer : gameblock->mainBlockRenderer) {
    if (renderer) renderer->overrides.Set(property::kTopCut, cutType == CutType::Cut ? 1.0f : 0.0f);
  }
}

void ART_AnimationEventBlockCutter::OnClipEvent(const ClipEvent& event) {
  if (event.name == "CutBlock") CutBlock(static_cast<CutType>(static_cast<int>(event.number)));
}

void ART_AnimationEventBlockCutter::OnDisabled() {
  // The block is restored before it is forgotten. The next cut then looks above the node again,
  // and so finds the right block if the node has moved.
  CutBlock(CutType::Restore);
  gameblock = nullptr;
}

void ART_AnimationEventMaterialChanger::RememberOriginals() {
  // Only the first swap since a revert records the lists; a later one would save swapped materials
  // as the originals. A missing renderer gets an empty list, which keeps the indices in step with
  // `renderers`.
  if (!groupOriginalMats.empty()) return;
  for (const Ref<MaterialRenderer>& renderer : renderers)
    groupOriginalMats.push_back(renderer ? renderer->materials : std::vector<MaterialPtr>());
  groupTargetMats = groupOriginalMats;
}

void ART_AnimationEventMaterialChanger::AnimChangeMaterial(int code) {
  constexpr int kSlots = 4;
  if (code < 0 || renderers.empty() || targetMaterials.empty()) return;
  // Leading zeros drop out of the number: 32 is renderer 0 (32 / 100), slot 3 (32 % 100 / 10) and
  // material 2 (32 % 10).
  const int index = code / 100;
  const Ref<MaterialRenderer> renderer = ValueAt(renderers, index);
  if (!renderer) return;
  RememberOriginals();
  std::vector<MaterialPtr>& target = groupTargetMats[index];
  const int slot = code % 100 / 10;
  const MaterialPtr material = ValueAt(targetMaterials, code % 10);
  if (slot < kSlots && material && HasIndex(groupOriginalMats[index], slot)) target[slot] = material;
  // Even unchanged, its list of swaps comes back over a change of all materials.
  renderer->materials = target;
}

void ART_AnimationEventMaterialChanger::AnimChangeAllMaterial(int index) {
  const MaterialPtr material = ValueAt(targetMaterials, index);
  if (!material) return;
  RememberOriginals();
  for (const Ref<MaterialRenderer>& renderer : renderers) {
    if (renderer) renderer->materials.assign(renderer->materials.size(), material);
  }
}

void ART_AnimationEventMaterialChanger::AnimRevertMaterial() {
  // Without a swap the list is empty and nothing happens. Clearing it afterwards lets the next
  // swap record the materials afresh.
  for (size_t i = 0; i < groupOriginalMats.size(); ++i) {
    if (renderers[i]) renderers[i]->materials = groupOriginalMats[i];
  }
  groupOriginalMats.clear();
  groupTargetMats.clear();
}

void ART_AnimationEventMaterialChanger::OnClipEvent(const ClipEvent& event) {
  if (event.name == "AnimChangeMaterial") AnimChangeMaterial(static_cast<int>(event.number));
  if (event.name == "AnimChangeAllMaterial") AnimChangeAllMaterial(static_cast<int>(event.number));
  if (event.name == "AnimRevertMaterial") AnimRevertMaterial();
}

void NewMaterialChanger::OnLateFrame() {
  m_age += DeltaTime();
  for (const materialStruct& entry : materialList) {
    MaterialRenderer* renderer = entry.meshRenderer ? entry.meshRenderer.Get() : Get<MaterialRenderer>();
    if (!renderer) continue;
    // timeAmount is the time for a full step of 1, so a higher start arrives sooner: from 0.5 with
    // a timeAmount of 2, the value reaches 1 after one second.
    const float amount = Clamp01(entry.defaultAmount + m_age / entry.timeAmount);
    for (const std::string& name : entry.valueStringList) renderer->overrides.Set(name, amount);
  }
}

void ART_SnowGPUInstanceChanger::OnFrame() {
  timer += DeltaTime();
  if (timer < delay) return;
  // The delay does not count towards the change. With a delay of 1, a timeAmount of 2, a
  // defaultAmount of 1 and `reverse` set, a timer of 2 gives a change of 0.5 and shows 0.5.
  const float change = (timer - delay) / timeAmount;
  Show(Clamp01(defaultAmount + (reverse ? -change : change)));
}

void ART_SnowGPUInstanceChanger::OnDisabled() {
  timer = 0;
  Show(defaultAmount);
}

void ART_SnowGPUInstanceChanger::Show(float amount) {
  if (!meshrenderer) meshrenderer = Get<MaterialRenderer>();
  if (meshrenderer) meshrenderer->overrides.Set(valueName, amount);
  if (particleRenderer) particleRenderer->overrides.Set(valueName, amount);
}

void ART_TextureScroller::OnFrame() {
  if (!targetRenderer) return;
  offset += Vec2(scrollSpeedX, scrollSpeedY) * DeltaTime();
  targetRenderer->overrides.Set(property::kTextureOffset, Vec4(offset, 0, 0));
}

void ART_TextureScroller::OnDisabled() {
  // Only the override goes. The offset is kept, so the texture slides on from where it stopped
  // when the component is enabled again.
  if (targetRenderer) targetRenderer->overrides.Remove(property::kTextureOffset);
}

}  // namespace orvane::match
