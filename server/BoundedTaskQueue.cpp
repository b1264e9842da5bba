// Worker pool with a bounded job queue (see the header).
#include "BoundedTaskQueue.h"

#include <algorithm>

// Both arguments are raised to at least 1: with capacity 0 enqueue would block until shutdown, and
// without a worker nothing would empty the queue.
BoundedTaskQueue::BoundedTaskQueue(size_t threads, size_t capacity)
    : capacity_(std::max<size_t>(1, capacity)) {
    threads = std::max<size_t>(1, threads);
    workers_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

BoundedTaskQueue::~BoundedTaskQueue() { shutdown(); }

void BoundedTaskQueue::enqueue(std::function<void()> fn) {
    std::unique_lock lock(mutex_);
    hasRoom_.wait(lock, [this] { return stopping_ || jobs_.size() < capacity_; });
    if (stopping_) {
        // Still run it: a connection job must close its socket.
        lock.unlock();
        // Runs on the calling thread with mutex_ released, so a slow job doesn't hold up the
        // workers.
        fn();
        return;
    }
    jobs_.push_back(std::move(fn));
    hasJob_.notify_one();
}

void BoundedTaskQueue::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && workers_.empty()) return;
        stopping_ = true;
    }
    // Every waiter has to wake to see stopping_: idle workers leave, and blocked enqueue calls run
    // their own job. The joins return once jobs_ is drained.
    hasJob_.notify_all();
    hasRoom_.notify_all();
    for (auto& t : workers_)
        if (t.joinable()) t.join();
    workers_.clear();
}

void BoundedTaskQueue::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            hasJob_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping and drained
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        hasRoom_.notify_one();
        // Called outside the lock, so other workers can take jobs meanwhile.
        job();
    }
}
