// The trigger step, once a frame after Update: every pair of a moving body's collider and another
// collider, one of them a trigger, that overlaps now and did not last frame reports
// OnTriggerEnter2D to the components of both objects (with the other object), in tree order.
// Inactive, disabled and to-be-destroyed objects take no part; a pair that separates (or drops
// out) reports again on its next overlap. Positions are tested, not paths: bodies move less than
// a trigger's width per frame.
#pragma once

namespace platform {

class BoxCollider2D;

class Physics2D {
public:
    static void Step();
    // Drops the pairs of a collider that leaves (disabled or destroyed).
    static void Forget(const BoxCollider2D* c);
    static void Reset();
    // Number of overlapping pairs known (tests).
    static int PairCount();
};

}  // namespace platform
