// Tweens: easing end values and known points, durations, kill and complete by target, death with
// the target, sequences and loops.
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/world/Ease.h"

using namespace platform;
using TweenTest = UiFixture;

// The loop walks the enum by number up to InOutBounce, so an ease placed after that one would not
// be covered. Both ends are compared exactly: a tween has to land on its end value with no
// rounding left over.
TEST(Ease, CurvesStartAtZeroEndAtOneAndHitKnownPoints) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    struct Point {
        Ease ease;
        double t, want;
    };
    // InBounce is OutBounce mirrored: 1 - 0.765625 = 0.234375 at the middle. OutBack gives 1 -
    // 0.3376975 + 0.425395 = 1.0876975, so values above 1 are valid and must not be clamped.
    const Point points[] = {
        {Ease::Linear, 0.25, 0.25},          {Ease::OutQuad, 0.5, 0.75},
        {Ease::InCubic, 0.5, 0.125},         {Ease::OutBounce, 0.2, 0.3025},   // first arc: 7.5625 t^2
        {Ease::OutBounce, 0.5, 0.765625},                                      // second arc
        {Ease::OutBounce, 0.8, 0.94},                                          // third arc
        {Ease::OutBounce, 0.95, 0.98453125},                                   // last arc
        {Ease::InBounce, 0.5, 0.234375},     {Ease::OutBack, 0.5, 1.0876975},  // overshoots
    };
    for (const Point& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.want, 1e-9) << static_cast<int>(p.ease) << " " << p.t;
}

TEST_F(TweenTest, MoveXReachesItsEndAfterItsDurationAndCallsBackOnce) {
    GameObject* hero = Build(R"({"name": "Hero", "position": [3, 2, -1.5]})");
    int done = 0;
    Tweens::MoveX(hero->transform(), 1, 0.6f).SetEase(Ease::OutBounce).OnComplete([&] { ++done; });
    Tick(26);  // a tween made between frames first moves in the next one: 26 frames < 0.6 s
    EXPECT_EQ(done, 0);
    EXPECT_NE(hero->transform()->position().x, 1);
    // The 27th frame brings the time to 27 / 45 = 0.6 s, the duration itself, so reaching it
    // counts as the end.
    Tick();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hero->transform()->position(), Vector3(1, 2, -1.5f));  // only x changed
    Tick(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Three ways for a tween to end early. Only Complete runs the callback, so the shared counter
// stays at 1 from there to the end of the test.
TEST_F(TweenTest, KillCompleteAndTheDeathOfTheTarget) {
    GameObject* a = Build(R"({"name": "A"})");
    int calls = 0;
    Tweens::Scale(a->transform(), {2, 2, 2}, 1).OnComplete([&] { ++calls; });
    Tweens::Rotate(a->transform(), 90, 1).OnComplete([&] { ++calls; });
    Tick(5);
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // Killed: stays where it was, no callback.
    EXPECT_EQ(Tweens::Kill(a->transform()), 2);
    // The scale is taken part of the way, after 5 frames. The 60 frames that follow are longer
    // than the whole second the tween would have needed.
    Vector3 s = a->transform()->localScale;
    Tick(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a->transform()->localScale, s);
    // Completed: jumps to the end and calls back.
    Tweens::Scale(a->transform(), {3, 3, 3}, 1).OnComplete([&] { ++calls; });
    // Complete works at once: the callback and the end value are checked without a frame in
    // between.
    EXPECT_EQ(Tweens::Complete(a->transform()), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a->transform()->localScale, Vector3(3, 3, 3));
    // Destroyed with its target: no callback, nothing touched.
    Tweens::LocalMove(a->transform(), {5, 5, 0}, 0.1f).OnComplete([&] { ++calls; });
    Destroy(a);
    Tick(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A fade dies with its graphic.
    GameObject* img = Build(R"({"name": "I", "components": [{"type": "Image"}]})");
    Tweens::Fade(img->GetComponent<Image>(), 0, 0.5f).OnComplete([&] { ++calls; });
    Tick(10);
    EXPECT_LT(img->GetComponent<Image>()->color.a, 1);
    // Only the Image component is destroyed and its object stays, so the fade is tied to the
    // graphic and not to the object that carries it.
    Engine::Get().Destroy(img->GetComponent<Image>());
    Tick(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, SequencesRunPartsInOrderAndLoop) {
    GameObject* a = Build(R"({"name": "A"})");
    std::vector<std::string> log;
    // The sequence is held by reference and belongs to Tweens. It is not used again once frames
    // run, since it may be gone after its last loop.
    Sequence& seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMove(a->transform(), {1, 0, 0}, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] {
            // The cast cuts toward zero, so "x=1" appears only if the first move has put its full
            // end value in place before the callback runs.
            log.push_back("mid x=" + std::to_string(static_cast<int>(a->transform()->localPosition.x)));
        })
        .Append(Tweens::LocalMove(a->transform(), {1, 1, 0}, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(a->transform(), {2, 2, 2}, 0.2f))
        .AppendInterval(0.1f);
    seq.SetLoops(2).OnComplete([&] { log.push_back("done"); });
    // One pass is 0.2 + 0.2 + 0.1 = 0.5 s, as the joined scale runs beside the second move and
    // adds nothing. Two loops make 1 s.
    EXPECT_NEAR(seq.fullDuration(), 1.0, 1e-6);
    Tick(14);  // 0.311 s: in the second move
    EXPECT_EQ(log, std::vector<std::string>{"mid x=1"});
    EXPECT_GT(a->transform()->localPosition.y, 0);
    // The second move starts from where the first one ended, not from where the object stood when
    // the tween was made. From x 0 it would be at about 0.56 here.
    EXPECT_EQ(a->transform()->localPosition.x, 1);
    Tick(10);  // 0.533 s: the second loop has begun from the first part's start
    EXPECT_LT(a->transform()->localPosition.x, 1);
    Tick(30);
    // The callback between the parts runs once per loop, OnComplete once after the last.
    EXPECT_EQ(log, (std::vector<std::string>{"mid x=1", "mid x=1", "done"}));
    EXPECT_EQ(a->transform()->localPosition, Vector3(1, 1, 0));
    EXPECT_EQ(a->transform()->localScale, Vector3(2, 2, 2));
}

TEST_F(TweenTest, YoyoLoopsComeBackAndEndlessLoopsRunUntilKilled) {
    GameObject* a = Build(R"({"name": "A"})");
    // The second loop runs backwards, so after 2 x 0.2 = 0.4 s the object is back at its start.
    // The 20 frames last 0.444 s.
    Tweens::LocalMove(a->transform(), {2, 0, 0}, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tick(20);
    EXPECT_EQ(a->transform()->localPosition.x, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Tween& forever = Tweens::Rotate(a->transform(), 360, 0.5f).SetLoops(-1);
    // The handle tells whether the tween still exists, which the plain reference cannot. 200
    // frames are 4.44 s, more than eight turns of 0.5 s, and it must still be active.
    Handle<Tween> h(&forever);
    Tick(200);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->IsActive());
    h->Kill();
    Tick();
    EXPECT_FALSE(h);
}
