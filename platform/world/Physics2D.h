// The trigger step after Update: a new overlap of a moving body's collider and a trigger reports
// OnTriggerEnter2D to both objects in tree order, once, and again after they parted. z is ignored;
// inactive, disabled and dying objects take no part. A body's box is swept along x from where it
// was last tested (at its current y), so a step past a narrow trigger still meets it; the sweep
// starts afresh when the collider is created or activated, or its body changes parent.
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
