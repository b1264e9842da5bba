// Runs every tween, once a frame after the routines (a tween made in a frame first moves in the
// next one). Presets for transforms (world or local position, scale, z-rotation) and for the
// alpha of graphics; kill or complete all tweens of a target at once.
#pragma once

#include <memory>

#include "platform/engine/Transform.h"
#include "platform/world/Sequence.h"
#include "platform/world/Tween.h"
#include "platform/world/Tweener.h"

namespace platform {

class Graphic;
class SpriteRenderer;
class TextMesh;

class Tweens {
public:
    // A tween of a transform has the transform as its target and dies with its object.
    static Tween& MoveX(Transform* t, float endX, float duration);  // world x only
    static Tween& MoveY(Transform* t, float endY, float duration);
    static Tween& Move(Transform* t, Vector3 end, float duration);
    static Tween& LocalMove(Transform* t, Vector3 end, float duration);
    static Tween& Scale(Transform* t, Vector3 end, float duration);
    static Tween& Rotate(Transform* t, float endZ, float duration);
    // Fades have the graphic (or renderer) as their target.
    static Tween& Fade(Graphic* g, float endAlpha, float duration);
    static Tween& Fade(SpriteRenderer* r, float endAlpha, float duration);
    static Tween& Fade(TextMesh* m, float endAlpha, float duration);
    static Sequence& NewSequence();
    // Any value: capture reads the start, apply sets the value at eased progress 0..1.
    static Tween& To(Tweener::Capture capture, Tweener::Apply apply, float duration, const void* key,
                     const Trackable* lifetime);

    // Stops every tween of the target (completing them first when asked); the number stopped.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target) { return Kill(target, true); }
    static bool IsTweening(const void* target);
    static int ActiveCount();
    static void KillAll();

    // Advances every tween by dt (the frame hook).
    static void Step(float dt);
    // Takes a running tween out of the list (a sequence adopts it).
    static std::unique_ptr<Tween> Detach(Tween& t);

private:
    static Tween& Add(std::unique_ptr<Tween> t);
};

}  // namespace platform
