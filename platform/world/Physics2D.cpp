/*
 * Finds overlaps between body colliders and other colliders, and reports those that were absent in
 * the previous step. Step() gathers the live colliders, widens body boxes by their movement,
 * collects the current pairs, compares them with the remembered set and then calls the components.
 * The remembered set is the only state kept here; the last tested x is stored on each collider.
 */
#include "platform/world/Physics2D.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/UiTree.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/Rigidbody2D.h"

namespace platform {

namespace {

using Pair = std::pair<const BoxCollider2D*, const BoxCollider2D*>;

// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
std::set<Pair>& Pairs() {
    static std::set<Pair> s;
    return s;
}

// Orders the two by address, so a pair has one key whichever side found it.
Pair MakePair(const BoxCollider2D* a, const BoxCollider2D* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

bool Doomed(const GameObject* o) {
    for (; o && !o->isSceneRoot_; o = o->parent())
        if (o->IsBeingDestroyed()) return true;
    return false;
}

bool Takes(const BoxCollider2D* c) { return c->isActiveAndEnabled() && !Doomed(c->gameObject()); }

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

void Physics2D::Forget(const BoxCollider2D* c) {
    // Without this, a collider switched off and on between two steps would still count as
    // overlapping and get no new report.
    std::erase_if(Pairs(), [c](const Pair& p) { return p.first == c || p.second == c; });
}

void Physics2D::Reset() { Pairs().clear(); }

int Physics2D::PairCount() { return static_cast<int>(Pairs().size()); }

void Physics2D::Step() {
    std::vector<BoxCollider2D*> all;
    for (BoxCollider2D* c : BoxCollider2D::All())
        if (Takes(c)) all.push_back(c);
    std::vector<Rect> boxes(all.size());
    std::vector<const void*> bodies(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        BoxCollider2D* c = all[i];
        boxes[i] = c->WorldBox();
        Rigidbody2D* body = c->attachedRigidbody();
        bodies[i] = body;
        if (!body) continue;
        GameObject* parent = body->gameObject()->parent();
        float x = boxes[i].center().x;
        // A changed parent makes the old x meaningless as a path, so the box is tested unswept
        // this time.
        if (c->sweepValid_ && c->sweepParent_.get() == parent) {
            // Stretches the box back to its last position. Moving right from centre 2 to 5 at
            // width 1 gives dx = -3, and the box becomes 1.5 to 5.5. Moving left only needs the
            // extra width, since the left edge is already the new one.
            float dx = c->sweepX_ - x;
            if (dx < 0) boxes[i].x += dx;
            boxes[i].width += dx < 0 ? -dx : dx;
        }
        // Stores the centre taken before stretching; the widened box's centre would distort the
        // next sweep.
        c->sweepX_ = x;
        c->sweepValid_ = true;
        c->sweepParent_.Reset(parent);
    }
    std::set<Pair> now;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!bodies[i]) continue;
        for (size_t j = 0; j < all.size(); ++j) {
            // Colliders of the same body never meet each other.
            if (i == j || bodies[j] == bodies[i]) continue;
            if (bodies[j] && j < i) continue;  // two bodies: met once, from the first
            if (!all[i]->isTrigger && !all[j]->isTrigger) continue;
            if (Overlap(boxes[i], boxes[j])) now.insert(MakePair(all[i], all[j]));
        }
    }
    // Handles, because a callback may destroy colliders that later reports still name.
    struct Report {
        Handle<BoxCollider2D> self, other;
    };
    std::vector<Report> reports;
    for (const Pair& p : now)
        if (!Pairs().count(p)) {
            auto* a = const_cast<BoxCollider2D*>(p.first);
            auto* b = const_cast<BoxCollider2D*>(p.second);
            reports.push_back({a, b});
            reports.push_back({b, a});
        }
    // Stored before any callback runs, so Forget() called from a callback edits the new set and is
    // not overwritten afterwards. Pairs that parted drop out here and can report again.
    Pairs() = std::move(now);
    if (reports.empty()) return;
    // The set is ordered by address, which varies between runs; sorting by receiver and then by
    // the other object makes the call order repeatable.
    std::stable_sort(reports.begin(), reports.end(), [](const Report& x, const Report& y) {
        GameObject* xs = x.self->gameObject();
        GameObject* ys = y.self->gameObject();
        if (xs != ys) return UiTree::TreeOrderLess(xs, ys);
        return UiTree::TreeOrderLess(x.other->gameObject(), y.other->gameObject());
    });
    for (const Report& r : reports) {
        BoxCollider2D* self = r.self.get();
        BoxCollider2D* other = r.other.get();
        // Earlier reports of this frame may have removed either side.
        if (!self || !other || !Takes(self) || !Takes(other)) continue;
        GameObject* target = self->gameObject();
        GameObject* with = other->gameObject();
        // A callback may add or remove components on the target, so the loop walks a copy of
        // handles and checks each again before calling it.
        std::vector<Handle<Component>> comps;
        for (auto& c : target->components()) comps.emplace_back(c.get());
        for (auto& h : comps)
            if (Component* c = h.get(); c && c->isActiveAndEnabled() && !Doomed(with))
                c->OnTriggerEnter2D(with);
    }
}

}  // namespace platform
