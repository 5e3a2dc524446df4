/*
 * Ties UI component types to the strings that data uses for them. Each string is written out by
 * hand, so a renamed class still matches existing data as long as its string here stays the same.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Run this before loading data that names these types. A new component needs its include above and
// a line here. The bases Graphic and Selectable have no entry; concrete types built on them, such
// as Text and Toggle, do.
void RegisterUiTypes() {
    TypeRegistry::RegisterType<Button>("Button");
    TypeRegistry::RegisterType<Canvas>("Canvas");
    TypeRegistry::RegisterType<CanvasGroup>("CanvasGroup");
    TypeRegistry::RegisterType<CanvasScaler>("CanvasScaler");
    TypeRegistry::RegisterType<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::RegisterType<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::RegisterType<Image>("Image");
    TypeRegistry::RegisterType<LinearLayoutGroup>("LinearLayoutGroup");
    TypeRegistry::RegisterType<Mask>("Mask");
    TypeRegistry::RegisterType<RawImage>("RawImage");
    TypeRegistry::RegisterType<RectTransform>("RectTransform");
    TypeRegistry::RegisterType<ScrollRect>("ScrollRect");
    TypeRegistry::RegisterType<Slider>("Slider");
    TypeRegistry::RegisterType<Text>("Text");
    TypeRegistry::RegisterType<Toggle>("Toggle");
}

}  // namespace engine
