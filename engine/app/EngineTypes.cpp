/*
 * Fills the TypeRegistry with the engine's component classes and the Material asset, so that
 * content can refer to them by string. All the work is one block of registration calls, run the
 * first time the function is called. A macro makes both the template argument and the string from
 * a single token, so the two can't drift apart, and it is undefined again at the end to keep it
 * out of later code.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/GrounderIK.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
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

// Content names a type by its class name.
#define REGISTER_COMPONENT(T) TypeRegistry::RegisterComponent<T>(#T)

void RegisterEngineTypes() {
    // The block is the initialiser of a function-local static, so it runs on the first call and is
    // skipped on later ones. C++ also makes threads that arrive during that first run wait until
    // it has finished.
    static const bool registered = [] {
        // Expands to TypeRegistry::RegisterComponent<Animator>("Animator"). The string is what
        // content files must spell, so renaming a class changes its registered name too, and files
        // with the old name no longer match. A component added to this list also needs its header
        // included above, as the template is instantiated here.
        REGISTER_COMPONENT(Animator);
        REGISTER_COMPONENT(HumanoidRig);
        REGISTER_COMPONENT(AudioListener);
        REGISTER_COMPONENT(AudioSource);
        REGISTER_COMPONENT(CameraBrain);
        REGISTER_COMPONENT(CameraCollider);
        REGISTER_COMPONENT(CameraNoise);
        REGISTER_COMPONENT(ThirdPersonFollow);
        REGISTER_COMPONENT(VirtualCamera);
        REGISTER_COMPONENT(BipedIK);
        REGISTER_COMPONENT(GrounderIK);
        REGISTER_COMPONENT(NavMeshAgent);
        REGISTER_COMPONENT(NavMeshObstacle);
        REGISTER_COMPONENT(NavMeshSurface);
        REGISTER_COMPONENT(OffMeshLink);
        REGISTER_COMPONENT(BoxCollider);
        REGISTER_COMPONENT(CapsuleCollider);
        REGISTER_COMPONENT(CharacterController);
        REGISTER_COMPONENT(MeshCollider);
        REGISTER_COMPONENT(Rigidbody);
        REGISTER_COMPONENT(SphereCollider);
        REGISTER_COMPONENT(Camera);
        REGISTER_COMPONENT(Light);
        REGISTER_COMPONENT(LineRenderer);
        REGISTER_COMPONENT(MeshFilter);
        REGISTER_COMPONENT(MeshRenderer);
        REGISTER_COMPONENT(ParticleSystem);
        REGISTER_COMPONENT(SpriteRenderer);
        REGISTER_COMPONENT(TextMesh);
        REGISTER_COMPONENT(Button);
        REGISTER_COMPONENT(Canvas);
        REGISTER_COMPONENT(CanvasGroup);
        REGISTER_COMPONENT(CanvasScaler);
        REGISTER_COMPONENT(ContentSizeFitter);
        REGISTER_COMPONENT(GridLayoutGroup);
        REGISTER_COMPONENT(Image);
        REGISTER_COMPONENT(LinearLayoutGroup);
        REGISTER_COMPONENT(Mask);
        REGISTER_COMPONENT(RawImage);
        REGISTER_COMPONENT(RectTransform);
        REGISTER_COMPONENT(ScrollRect);
        REGISTER_COMPONENT(Slider);
        REGISTER_COMPONENT(Text);
        REGISTER_COMPONENT(Toggle);
        // An asset and not a component, so it takes the other registration call and the macro
        // doesn't fit. Its name is typed by hand: renaming the class leaves the string, and so the
        // content, as it was.
        TypeRegistry::RegisterAsset<Material>("Material");
        // The value carries nothing; it only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

#undef REGISTER_COMPONENT

}  // namespace engine
