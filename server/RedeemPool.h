// Redemptions off the socket threads: a few reader threads, each with its own database
// connection, answer what needs no write (unknown, expired, already redeemed); one writer thread
// inserts the new redemptions in groups, one transaction and one sync to disk for all that
// arrived meanwhile. A caller hears OK only after its row is committed. The journal is copied into
// the database by a thread of its own, so that no commit waits for it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CodeStore.h"

class RedeemPool {
public:
    // Called once per redemption, on a pool thread; reward is the code's row whenever the code
    // exists (the answer decides what of it the player sees).
    using Done = std::function<void(RedeemResult result, const GiftCode* reward)>;

    struct Options {
        size_t readers = 2;
        size_t queueCapacity = 20000;  // redemptions waiting for a reader
        size_t maxGroup = 1024;        // redemptions in one transaction at most
    };

    RedeemPool() = default;
    ~RedeemPool();
    RedeemPool(const RedeemPool&) = delete;
    RedeemPool& operator=(const RedeemPool&) = delete;

    // Opens a connection per thread on an existing, migrated database.
    bool Start(const std::string& dbPath, const Options& options, std::string* error);
    // Finishes every redemption in hand, then closes the connections. Safe to call twice.
    void Stop();
    // False when the queue is full or the pool is stopped: done is not called then.
    bool Submit(std::string openId, std::string code, int64_t now, Done done);
    // Transactions the writer has run (tests and benchmarks).
    size_t groups() const { return groups_.load(); }

private:
    struct Job {
        std::string openId;
        std::string code;
        int64_t now = 0;
        GiftCode found;
        Done done;
    };
    void ReadLoop(CodeStore* store);
    void WriteLoop();
    void CheckpointLoop();

    Options options_;
    std::vector<std::unique_ptr<CodeStore>> readerStores_;
    CodeStore writerStore_;
    CodeStore checkpointStore_;
    std::vector<std::thread> readers_;
    std::thread writer_;
    std::thread checkpointer_;

    std::mutex mutex_;
    std::condition_variable readCv_, writeCv_, checkpointCv_;
    std::deque<Job> reads_;
    std::vector<Job> writes_;
    size_t readersLeft_ = 0;
    std::atomic<size_t> groups_{0};
    bool stopping_ = false;
    bool running_ = false;
};
