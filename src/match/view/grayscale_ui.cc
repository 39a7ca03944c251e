/*
 * Greys out the graphics below a node and later puts back the colour and grey that each had at
 * first. Initialize records those once, and both directions go through ChangeColor, which fades or
 * switches at once.
 */
#include "match/view/grayscale_ui.h"

#include "engine/ui/label.h"

namespace orvane::match {

void GrayscaleUI::Initialize() {
  // Recording again could take greyed colours for the defaults. Graphics added below the node
  // later are not affected.
  if (GrayscaleList) return;
  GrayscaleList.emplace();
  for (ui::Graphic* graphic : node()->FindAllBelow<ui::Graphic>()) {
    GrayscaleList->push_back(
        {graphic, graphic->color(), graphic->grey(), dynamic_cast<ui::Label*>(graphic) != nullptr});
  }
}

void GrayscaleUI::StartGrayScale() {
  Initialize();
  for (GrayscaleData& data : *GrayscaleList) {
    const Ref<ui::Graphic> graphic = data.graphic;
    const float grey = data.isText && !OnTextMaterial ? data.defaultGrey : 1;
    ChangeColor(data, GrayscaleColor, {graphic, [graphic, grey] { graphic->SetGrey(grey); }});
  }
}

void GrayscaleUI::StopGrayScale() {
  Initialize();
  for (GrayscaleData& data : *GrayscaleList) {
    ChangeColor(data, data.DefaultColor, {});
    if (data.graphic) data.graphic->SetGrey(data.defaultGrey);
  }
}

void GrayscaleUI::ChangeColor(GrayscaleData& data, Color color, const Action& onEnd) const {
  if (!data.graphic) return;
  // A fade left running would work against the new one, and its end could set the grey again after
  // StopGrayScale.
  data.fade.Kill();
  if (Animation) {
    data.fade = data.graphic->ColorTo(color, AnimationTime).OnComplete(onEnd);
    return;
  }
  data.graphic->SetColor(color);
  onEnd();
}

void GrayscaleUI::OnEnabled() {
  if (Enabled) StartGrayScale();
}

void GrayscaleUI::OnDisabled() {
  if (Enabled) StopGrayScale();
}

}  // namespace orvane::match
