// A fixed pool of worker threads with a bounded queue of accepted connections for the HTTP server.
// When the queue is full the accepting thread waits for room, so the kernel's listen backlog
// absorbs bursts instead of memory growing without limit.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class BoundedTaskQueue : public httplib::TaskQueue {
public:
    BoundedTaskQueue(size_t threads, size_t capacity);
    ~BoundedTaskQueue() override;

    // Waits while the queue is full; runs nothing once shut down.
    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins the workers.
    void shutdown() override;

    size_t capacity() const { return capacity_; }

private:
    void Work();

    const size_t capacity_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable hasJob_;
    std::condition_variable hasRoom_;
    bool stopping_ = false;
};
