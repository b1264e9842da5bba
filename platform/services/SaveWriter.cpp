// The writer thread touches only its queue entry and the file; results go back to the main
// thread through TakeResults.
#include "platform/services/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// Passes texts from callers to a single writer thread through a queue guarded by one mutex. Submit
// queues a Job and starts the thread if none is running; Run takes jobs from the front, writes
// them and keeps the results until TakeResults collects them. Flush waits on the idle condition,
// and Stop lets the queue drain before joining.
struct Job {
    uint64_t ticket;
    std::string path;
    std::string text;
};

struct State {
    std::mutex m;
    std::condition_variable work, idle;
    std::deque<Job> queue;
    std::vector<SaveWriter::Result> results;
    bool busy = false;
    bool stopping = false;
    uint64_t lastTicket = 0;
    std::thread thread;

    void StopThread() {
        {
            std::lock_guard lk(m);
            if (!thread.joinable()) return;
            stopping = true;
        }
        work.notify_all();
        // Joined without the lock, because Run needs it to finish the queue.
        thread.join();
        std::lock_guard lk(m);
        stopping = false;
    }
    // At exit the queue is still written: a save handed over is never dropped.
    ~State() { StopThread(); }
};

State& S() {
    static State s;
    return s;
}

void Run(State& s) {
    std::unique_lock lk(s.m);
    for (;;) {
        s.work.wait(lk, [&] { return s.stopping || !s.queue.empty(); });
        if (s.queue.empty()) return;  // stopping, and all is written
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        // The job has left the queue, so only busy keeps Flush waiting during the write. A newer
        // text for this path now gets its own entry and is written afterwards.
        s.busy = true;
        lk.unlock();
        FileStatus status = Files::WriteAtomic(job.path, job.text);
        lk.lock();
        s.results.push_back({job.ticket, std::move(job.path), std::move(status)});
        s.busy = false;
        if (s.queue.empty()) s.idle.notify_all();
    }
}

}  // namespace

uint64_t SaveWriter::Submit(const std::string& path, std::string text) {
    State& s = S();
    std::lock_guard lk(s.m);
    uint64_t ticket = ++s.lastTicket;
    bool replaced = false;
    for (auto& job : s.queue)
        if (job.path == path) {
            // The entry keeps its place but takes the new ticket: submitting A, B, A leaves A with
            // ticket 3 ahead of B with 2, so results need not rise by ticket.
            job.ticket = ticket;
            job.text = std::move(text);
            replaced = true;
            break;
        }
    if (!replaced) s.queue.push_back({ticket, path, std::move(text)});
    if (!s.thread.joinable()) s.thread = std::thread(Run, std::ref(s));
    s.work.notify_one();
    return ticket;
}

void SaveWriter::Flush() {
    State& s = S();
    std::unique_lock lk(s.m);
    s.idle.wait(lk, [&] { return s.queue.empty() && !s.busy; });
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    State& s = S();
    std::lock_guard lk(s.m);
    std::vector<Result> out;
    out.swap(s.results);
    return out;
}

void SaveWriter::Stop() { S().StopThread(); }

}  // namespace platform
