/*
 * Enters the kit's component types in the engine's type registry, each under a string name, then
 * gives GameExtensions a way to open the rate window. The names are literals that match the class
 * names, and nothing keeps the two in step if one side is renamed. RateGUI calls GameExtensions
 * directly for the store page, while the opposite direction goes through the callback installed
 * here.
 */
#include "modules/zem/GUI/ScreenKitTypes.h"

#include "engine/data/TypeRegistry.h"
#include "modules/zem/Animations/AnimationEventTrigger.h"
#include "modules/zem/Animations/BGLoop.h"
#include "modules/zem/Animations/ClockWiseAnimation.h"
#include "modules/zem/Animations/ColoringAnim.h"
#include "modules/zem/Animations/ComplexYoyoAnimation.h"
#include "modules/zem/Animations/FadingSpriteRenderer.h"
#include "modules/zem/Animations/LoadingTextAnim.h"
#include "modules/zem/Animations/MaterialOffsetAnim.h"
#include "modules/zem/Animations/ScaleAnim.h"
#include "modules/zem/Animations/ShakingAnim.h"
#include "modules/zem/Animations/SpinningAnim.h"
#include "modules/zem/Animations/SpringAnimation.h"
#include "modules/zem/Animations/YoYoAnimation.h"
#include "modules/zem/Extensions/DontDestroyTag.h"
#include "modules/zem/Extensions/GameExtensions.h"
#include "modules/zem/GUI/GUIAnim.h"
#include "modules/zem/GUI/GUIController.h"
#include "modules/zem/GUI/GraphicFade.h"
#include "modules/zem/GUI/GraphicMove.h"
#include "modules/zem/GUI/GraphicScale.h"
#include "modules/zem/GUI/NestedChildScrollRect.h"
#include "modules/zem/GUI/NoInternetGUI.h"
#include "modules/zem/GUI/PropogateDrag.h"
#include "modules/zem/GUI/RateGUI.h"
#include "modules/zem/GUI/RateStar.h"
#include "modules/zem/GUI/ScrollSnapRect.h"
#include "modules/zem/GUI/TransitionGUI.h"
#include "modules/zem/GUI/Widgets/AutoMatchCanvas.h"
#include "modules/zem/GUI/Widgets/ButtonScale.h"
#include "modules/zem/GUI/Widgets/FpsLogger.h"
#include "modules/zem/GUI/Widgets/GetPointBar.h"
#include "modules/zem/GUI/Widgets/ImageFillFollow.h"
#include "modules/zem/GUI/Widgets/JumpIcon.h"
#include "modules/zem/GUI/Widgets/Timer.h"
#include "modules/zem/GUI/Widgets/ToggleAlphaGroup.h"
#include "modules/zem/GUI/Widgets/ToggleButton.h"
#include "modules/zem/GUI/Widgets/UpdateCanvasSafeSize.h"
#include "modules/zem/GUI/Widgets/VibrateToggler.h"
#include "modules/zem/Inventory/InventoryBar.h"
#include "modules/zem/Inventory/LimitedInventoryBar.h"
#include "modules/zem/Joystick/ControlPositionJoyStick.h"
#include "modules/zem/Joystick/Joystick.h"
#include "modules/zem/Packages/Audio/AudioItem.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Packages/Audio/AudioSettingSlider.h"
#include "modules/zem/Packages/Audio/AudioToggle.h"
#include "modules/zem/Packages/ClickTutorial/ClickTutorial.h"
#include "modules/zem/Packages/ClickTutorial/TutorialHoleController.h"
#include "modules/zem/Packages/Dialogue/Speech.h"
#include "modules/zem/Packages/Followers/TransformFollowerManager.h"
#include "modules/zem/Packages/Followers/UIFollowPoint.h"
#include "modules/zem/Pool/PoolObjects.h"
#include "modules/zem/Samples/SelectLevelList.h"

namespace ZemExtension {

// A new component needs two edits: its header among the includes and a line here with its type and
// name. Class templates such as GroupGUI and ListItemView have no line, since only a concrete
// class can be the type argument; a class derived from one is registered by itself.
void RegisterScreenKitTypes() {
    engine::TypeRegistry::RegisterType<GUIAnim>("GUIAnim");
    // The three graphic animations share a base template but fill it with different config types,
    // so each is registered as its own concrete class.
    engine::TypeRegistry::RegisterType<GraphicFade>("GraphicFade");
    engine::TypeRegistry::RegisterType<GraphicMove>("GraphicMove");
    engine::TypeRegistry::RegisterType<GraphicScale>("GraphicScale");
    // The window's stars field refers to RateStar components, so a working rate window needs both
    // types.
    engine::TypeRegistry::RegisterType<RateGUI>("RateGUI");
    engine::TypeRegistry::RegisterType<RateStar>("RateStar");
    // A plain Behaviour rather than a popup like RateGUI: it is not opened, but runs its checks
    // from its own Update.
    engine::TypeRegistry::RegisterType<NoInternetGUI>("NoInternetGUI");
    engine::TypeRegistry::RegisterType<TransitionGUI>("TransitionGUI");
    engine::TypeRegistry::RegisterType<ScrollSnapRect>("ScrollSnapRect");
    // Registered apart from the engine's ScrollRect it derives from, because the parent search and
    // the drag overrides exist only in an object of this class.
    engine::TypeRegistry::RegisterType<NestedChildScrollRect>("NestedChildScrollRect");
    engine::TypeRegistry::RegisterType<ButtonScale>("ButtonScale");
    engine::TypeRegistry::RegisterType<ToggleButton>("ToggleButton");
    engine::TypeRegistry::RegisterType<VibrateToggler>("VibrateToggler");
    engine::TypeRegistry::RegisterType<Timer>("Timer");
    engine::TypeRegistry::RegisterType<GetPointBar>("GetPointBar");
    engine::TypeRegistry::RegisterType<JumpIcon>("JumpIcon");
    engine::TypeRegistry::RegisterType<AudioManager>("AudioManager");
    engine::TypeRegistry::RegisterType<AudioItem>("AudioItem");
    engine::TypeRegistry::RegisterType<AudioSettingSlider>("AudioSettingSlider");
    engine::TypeRegistry::RegisterType<AudioToggle>("AudioToggle");
    engine::TypeRegistry::RegisterType<SpringAnimation>("SpringAnimation");
    engine::TypeRegistry::RegisterType<AnimationEventTrigger>("AnimationEventTrigger");
    // The capitals differ between this name and the next, YoYo against Yoyo; each string follows
    // its own class.
    engine::TypeRegistry::RegisterType<YoYoAnimation>("YoYoAnimation");
    engine::TypeRegistry::RegisterType<ComplexYoyoAnimation>("ComplexYoyoAnimation");
    engine::TypeRegistry::RegisterType<ClockWiseAnimation>("ClockWiseAnimation");
    engine::TypeRegistry::RegisterType<SpinningAnim>("SpinningAnim");
    engine::TypeRegistry::RegisterType<ScaleAnim>("ScaleAnim");
    engine::TypeRegistry::RegisterType<ShakingAnim>("ShakingAnim");
    engine::TypeRegistry::RegisterType<LoadingTextAnim>("LoadingTextAnim");
    engine::TypeRegistry::RegisterType<ClickTutorial>("ClickTutorial");
    engine::TypeRegistry::RegisterType<TutorialHoleController>("TutorialHoleController");
    engine::TypeRegistry::RegisterType<ColoringAnim>("ColoringAnim");
    engine::TypeRegistry::RegisterType<FadingSpriteRenderer>("FadingSpriteRenderer");
    engine::TypeRegistry::RegisterType<MaterialOffsetAnim>("MaterialOffsetAnim");
    engine::TypeRegistry::RegisterType<BGLoop>("BGLoop");
    engine::TypeRegistry::RegisterType<AutoMatchCanvas>("AutoMatchCanvas");
    engine::TypeRegistry::RegisterType<UpdateCanvasSafeSize>("UpdateCanvasSafeSize");
    engine::TypeRegistry::RegisterType<FpsLogger>("FpsLogger");
    engine::TypeRegistry::RegisterType<ImageFillFollow>("ImageFillFollow");
    engine::TypeRegistry::RegisterType<ToggleAlphaGroup>("ToggleAlphaGroup");
    engine::TypeRegistry::RegisterType<Speech>("Speech");
    engine::TypeRegistry::RegisterType<TransformFollowerManager>("TransformFollowerManager");
    // This type and BasicFP have no header of their own name above; they come in through headers
    // named otherwise, as SelectLevelItemRow does.
    engine::TypeRegistry::RegisterType<TransformFollowerUI>("TransformFollowerUI");
    engine::TypeRegistry::RegisterType<BasicFP>("BasicFP");
    engine::TypeRegistry::RegisterType<GUIController>("GUIController");
    engine::TypeRegistry::RegisterType<DontDestroyTag>("DontDestroyTag");
    engine::TypeRegistry::RegisterType<ControlPositionJoyStick>("ControlPositionJoyStick");
    engine::TypeRegistry::RegisterType<Joystick>("Joystick");
    engine::TypeRegistry::RegisterType<PoolObjects>("PoolObjects");
    engine::TypeRegistry::RegisterType<InventoryBar>("InventoryBar");
    engine::TypeRegistry::RegisterType<LimitedInventoryBar>("LimitedInventoryBar");
    engine::TypeRegistry::RegisterType<PropogateDrag>("PropogateDrag");
    engine::TypeRegistry::RegisterType<SelectLevelItemRow>("SelectLevelItemRow");
    engine::TypeRegistry::RegisterType<SelectLevelList>("SelectLevelList");
    // The lambda captures nothing, so it does not depend on any object alive at registration.
    GameExtensions::SetRateWindowOpener([](std::function<void()> onClose) {
        // The controller is looked up when the opener is called, not when it is installed.
        RateGUI* rate = GUIController::Ins()->Open<RateGUI>();
        // Attached after opening, and only to a window that did open; otherwise onClose is dropped
        // without being run.
        if (rate) rate->OnClose(std::move(onClose));
        // False tells the caller that no window opened, so it must not wait for onClose.
        return rate != nullptr;
    });
}

}  // namespace ZemExtension
