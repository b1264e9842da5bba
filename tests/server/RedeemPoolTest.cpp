// Redemptions off the socket threads: answers that need no write come while the database is
// locked for writing, new ones are committed in groups and exactly once, and nothing in hand is
// dropped at a stop.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Handlers.h"
#include "RedeemPool.h"
#include "TestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

class RedeemPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.path().empty());
        db_ = scratch_.path() + "/codes.db";
        std::string err;
        ASSERT_TRUE(store_.Open(db_, &err)) << err;
        ASSERT_TRUE(store_.AddCode({"GOOD", "Ruby", 7, "5", std::nullopt}, 0, &err)) << err;
        ASSERT_TRUE(store_.AddCode({"OLD", "Coin", 1, "100", 50}, 0, &err)) << err;
        ASSERT_EQ(store_.Redeem("done", "GOOD", 10, nullptr), RedeemResult::OK);
    }

    // Submits and waits for the answer.
    RedeemResult RedeemNow(RedeemPool& pool, const std::string& openId, const std::string& code) {
        std::mutex m;
        std::condition_variable cv;
        std::optional<RedeemResult> got;
        bool queued = pool.Submit(openId, code, 100, [&](RedeemResult r, const GiftCode*) {
            std::lock_guard lock(m);
            got = r;
            cv.notify_one();
        });
        if (!queued) return RedeemResult::Failed;
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return got.has_value(); });
        return *got;
    }

    ScratchDir scratch_{"vg-pool"};
    std::string db_;
    CodeStore store_;
};

TEST_F(RedeemPoolTest, AnswersThatNeedNoWriteComeWhileTheDatabaseIsLocked) {
    RedeemPool pool;
    std::string err;
    ASSERT_TRUE(pool.Start(db_, {}, &err)) << err;
    // Another writer holds the write lock, as add-code might.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto t0 = Clock::now();
    EXPECT_EQ(RedeemNow(pool, "done", "GOOD"), RedeemResult::AlreadyRedeemed);
    EXPECT_EQ(RedeemNow(pool, "x", "NOPE"), RedeemResult::NoSuchCode);
    EXPECT_EQ(RedeemNow(pool, "x", "OLD"), RedeemResult::Expired);
    // Well inside the 5 s the store waits for a lock.
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(RedeemNow(pool, "new", "GOOD"), RedeemResult::OK);
}

TEST_F(RedeemPoolTest, ConcurrentRedemptionsAreGroupedAndCountedOnce) {
    RedeemPool pool;
    std::string err;
    ASSERT_TRUE(pool.Start(db_, {}, &err)) << err;
    constexpr int kPlayers = 1000;
    std::atomic<int> ok{0}, already{0}, other{0}, answered{0};
    std::atomic<bool> rewardRight{true};
    // Every player twice, so that the pair may meet in one group.
    for (int r = 0; r < kPlayers * 2; ++r)
        ASSERT_TRUE(
            pool.Submit("p" + std::to_string(r / 2), "GOOD", 100, [&](RedeemResult res, const GiftCode* g) {
                if (res == RedeemResult::OK && !(g && g->type == "Ruby" && g->id == 7 && g->value == "5"))
                    rewardRight = false;
                (res == RedeemResult::OK ? ok : res == RedeemResult::AlreadyRedeemed ? already : other)++;
                ++answered;
            }));
    pool.Stop();  // finishes what it holds
    EXPECT_EQ(answered, kPlayers * 2);
    EXPECT_EQ(ok, kPlayers);
    EXPECT_EQ(already, kPlayers);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(rewardRight);
    EXPECT_EQ(store_.CountRedemptions("GOOD"), kPlayers + 1);
    EXPECT_LT(pool.groups(), static_cast<size_t>(kPlayers));
    EXPECT_FALSE(pool.Submit("late", "GOOD", 100, [](RedeemResult, const GiftCode*) {}));
}

TEST_F(RedeemPoolTest, OneGroupMayHoldTheSameRedemptionTwice) {
    std::vector<PendingRedemption> batch{
        {"a", "GOOD", 1}, {"a", "GOOD", 1}, {"done", "GOOD", 1}, {"b", "NOPE", 1}, {"b", "GOOD", 1}};
    store_.InsertRedemptions(batch);
    std::vector<RedeemResult> got;
    for (auto& p : batch) got.push_back(p.result);
    EXPECT_EQ(got, (std::vector<RedeemResult>{RedeemResult::OK, RedeemResult::AlreadyRedeemed,
                                              RedeemResult::AlreadyRedeemed, RedeemResult::Failed,
                                              RedeemResult::OK}));
    EXPECT_EQ(store_.CountRedemptions("GOOD"), 3);
}

TEST(QueryTest, DecodesLikeAFormAndTakesTheFirstValue) {
    Query q = ParseQuery("a=1&b=x+y%21&&c&a=2&d=%zz%4&e=%E4%B8%AD&=v");
    ASSERT_NE(FindParam(q, "a"), nullptr);
    EXPECT_EQ(*FindParam(q, "a"), "1");
    EXPECT_EQ(*FindParam(q, "b"), "x y!");
    EXPECT_EQ(*FindParam(q, "c"), "");
    EXPECT_EQ(*FindParam(q, "d"), "%zz%4");
    EXPECT_EQ(*FindParam(q, "e"), "中");
    EXPECT_EQ(*FindParam(q, ""), "v");
    EXPECT_EQ(FindParam(q, "f"), nullptr);
    EXPECT_TRUE(ParseQuery("").empty());
}

}  // namespace
