// Reader threads and the grouping writer (see the header).
#include "RedeemPool.h"

// Carries each redemption through two queues under one mutex: Submit fills reads_, a reader looks
// the code up and either answers or moves the job to writes_, and the writer inserts a whole group
// and then answers its jobs. Database work and callbacks run with the mutex released. Shutdown
// follows the same direction, readers first, then the writer, then the checkpoint thread, so
// accepted jobs still get their answer.
RedeemPool::~RedeemPool() { Stop(); }

bool RedeemPool::Start(const std::string& dbPath, const Options& options, std::string* error) {
    Stop();
    options_ = options;
    if (options_.readers == 0) options_.readers = 1;
    if (options_.maxGroup == 0) options_.maxGroup = 1;
    readerStores_.clear();
    for (size_t i = 0; i < options_.readers; ++i) {
        auto store = std::make_unique<CodeStore>();
        if (!store->Open(dbPath, error)) {
            readerStores_.clear();
            return false;
        }
        readerStores_.push_back(std::move(store));
    }
    if (!writerStore_.Open(dbPath, error) || !checkpointStore_.Open(dbPath, error)) {
        readerStores_.clear();
        writerStore_.Close();
        return false;
    }
    writerStore_.SetAutoCheckpoint(0);
    stopping_ = false;
    running_ = true;
    // Set before any thread exists: WriteLoop takes zero as the sign that no more jobs can come
    // and would end at once.
    readersLeft_ = readerStores_.size();
    // Each thread keeps a bare pointer to its store, so readerStores_ may be cleared only after
    // the threads are joined, as Stop does.
    for (auto& store : readerStores_) readers_.emplace_back([this, s = store.get()] { ReadLoop(s); });
    writer_ = std::thread([this] { WriteLoop(); });
    checkpointer_ = std::thread([this] { CheckpointLoop(); });
    return true;
}

void RedeemPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (!running_) return;
        stopping_ = true;
    }
    readCv_.notify_all();
    writeCv_.notify_all();
    for (auto& t : readers_) t.join();
    readers_.clear();
    if (writer_.joinable()) writer_.join();
    checkpointCv_.notify_all();
    if (checkpointer_.joinable()) checkpointer_.join();
    readerStores_.clear();
    writerStore_.Close();
    checkpointStore_.Close();
    std::lock_guard lock(mutex_);
    running_ = false;
}

bool RedeemPool::Submit(std::string openId, std::string code, int64_t now, Done done) {
    {
        std::lock_guard lock(mutex_);
        // Only jobs still waiting for a reader count against the capacity; those in writes_ do
        // not.
        if (!running_ || stopping_ || reads_.size() >= options_.queueCapacity) return false;
        reads_.push_back(Job{std::move(openId), std::move(code), now, {}, std::move(done)});
    }
    readCv_.notify_one();
    return true;
}

void RedeemPool::ReadLoop(CodeStore* store) {
    std::unique_lock lock(mutex_);
    for (;;) {
        readCv_.wait(lock, [this] { return stopping_ || !reads_.empty(); });
        if (reads_.empty()) break;  // stopping, and nothing left
        Job job = std::move(reads_.front());
        reads_.pop_front();
        lock.unlock();
        RedeemResult r = store->Lookup(job.openId, job.code, job.now, &job.found);
        if (r != RedeemResult::OK) {
            job.done(r, r == RedeemResult::NoSuchCode || r == RedeemResult::Failed ? nullptr : &job.found);
            // Frees what the callback captured before the mutex is taken again, as job itself is
            // destroyed with the lock held.
            job.done = nullptr;
            lock.lock();
            continue;
        }
        lock.lock();
        writes_.push_back(std::move(job));
        writeCv_.notify_one();
    }
    // The writer ends once every reader has handed over its last job.
    if (--readersLeft_ == 0) writeCv_.notify_all();
}

void RedeemPool::WriteLoop() {
    std::vector<Job> group;
    std::vector<PendingRedemption> rows;
    std::unique_lock lock(mutex_);
    for (;;) {
        writeCv_.wait(lock, [this] { return !writes_.empty() || readersLeft_ == 0; });
        if (writes_.empty()) break;
        // Everything that arrived while the last group was being written goes in this one.
        size_t n = std::min(writes_.size(), options_.maxGroup);
        // With 1500 jobs waiting and maxGroup 1024, this round takes 1024 and leaves 476 at the
        // front for the next.
        group.assign(std::make_move_iterator(writes_.begin()), std::make_move_iterator(writes_.begin() + n));
        writes_.erase(writes_.begin(), writes_.begin() + n);
        lock.unlock();
        rows.clear();
        for (const Job& j : group) rows.push_back({j.openId, j.code, j.now});
        writerStore_.InsertRedemptions(rows);
        ++groups_;
        // rows and group share their indexes, so each caller gets the result of its own row, after
        // the insert has returned.
        for (size_t i = 0; i < group.size(); ++i)
            group[i].done(rows[i].result, rows[i].result == RedeemResult::Failed ? nullptr : &group[i].found);
        group.clear();
        lock.lock();
    }
}

void RedeemPool::CheckpointLoop() {
    size_t done = 0;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        checkpointCv_.wait_for(lock, std::chrono::milliseconds(200));
        // A timeout or an early wake-up with no new group costs only this comparison.
        if (groups_ == done) continue;
        done = groups_;
        lock.unlock();
        checkpointStore_.Checkpoint();
        lock.lock();
    }
}
