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
#include "modules/zem/GUI/GUIAnim.h"
#include "modules/zem/GUI/GraphicFade.h"
#include "modules/zem/GUI/GraphicMove.h"
#include "modules/zem/GUI/GraphicScale.h"
#include "modules/zem/GUI/NestedChildScrollRect.h"
#include "modules/zem/GUI/NoInternetGUI.h"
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
#include "modules/zem/Packages/Audio/AudioItem.h"
#include "modules/zem/Packages/Audio/AudioManager.h"
#include "modules/zem/Packages/Audio/AudioSettingSlider.h"
#include "modules/zem/Packages/Audio/AudioToggle.h"
#include "modules/zem/Packages/ClickTutorial/ClickTutorial.h"
#include "modules/zem/Packages/ClickTutorial/TutorialHoleController.h"
#include "modules/zem/Packages/Dialogue/Speech.h"
#include "modules/zem/Packages/Followers/TransformFollowerManager.h"
#include "modules/zem/Packages/Followers/UIFollowPoint.h"

namespace ZemExtension {

#define REGISTER_COMPONENT(T) engine::TypeRegistry::RegisterComponent<T>(#T)

void RegisterScreenKitTypes() {
    static const bool registered = [] {
        REGISTER_COMPONENT(GUIAnim);
        REGISTER_COMPONENT(GraphicFade);
        REGISTER_COMPONENT(GraphicMove);
        REGISTER_COMPONENT(GraphicScale);
        REGISTER_COMPONENT(RateGUI);
        REGISTER_COMPONENT(RateStar);
        REGISTER_COMPONENT(NoInternetGUI);
        REGISTER_COMPONENT(TransitionGUI);
        REGISTER_COMPONENT(ScrollSnapRect);
        REGISTER_COMPONENT(NestedChildScrollRect);
        REGISTER_COMPONENT(ButtonScale);
        REGISTER_COMPONENT(ToggleButton);
        REGISTER_COMPONENT(VibrateToggler);
        REGISTER_COMPONENT(Timer);
        REGISTER_COMPONENT(GetPointBar);
        REGISTER_COMPONENT(JumpIcon);
        REGISTER_COMPONENT(AudioManager);
        REGISTER_COMPONENT(AudioItem);
        REGISTER_COMPONENT(AudioSettingSlider);
        REGISTER_COMPONENT(AudioToggle);
        REGISTER_COMPONENT(SpringAnimation);
        REGISTER_COMPONENT(AnimationEventTrigger);
        REGISTER_COMPONENT(YoYoAnimation);
        REGISTER_COMPONENT(ComplexYoyoAnimation);
        REGISTER_COMPONENT(ClockWiseAnimation);
        REGISTER_COMPONENT(SpinningAnim);
        REGISTER_COMPONENT(ScaleAnim);
        REGISTER_COMPONENT(ShakingAnim);
        REGISTER_COMPONENT(LoadingTextAnim);
        REGISTER_COMPONENT(ClickTutorial);
        REGISTER_COMPONENT(TutorialHoleController);
        REGISTER_COMPONENT(ColoringAnim);
        REGISTER_COMPONENT(FadingSpriteRenderer);
        REGISTER_COMPONENT(MaterialOffsetAnim);
        REGISTER_COMPONENT(BGLoop);
        REGISTER_COMPONENT(AutoMatchCanvas);
        REGISTER_COMPONENT(UpdateCanvasSafeSize);
        REGISTER_COMPONENT(FpsLogger);
        REGISTER_COMPONENT(ImageFillFollow);
        REGISTER_COMPONENT(ToggleAlphaGroup);
        REGISTER_COMPONENT(Speech);
        REGISTER_COMPONENT(TransformFollowerManager);
        REGISTER_COMPONENT(TransformFollowerUI);
        REGISTER_COMPONENT(BasicFP);
        return true;
    }();
    (void)registered;
}

#undef REGISTER_COMPONENT

}  // namespace ZemExtension
