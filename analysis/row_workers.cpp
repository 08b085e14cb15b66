#include "analysis/row_workers.h"

#include <algorithm>
#include <atomic>

namespace analysis {

/// One call of `forEachRow`: the rows are handed out by counting. A helper
/// that wakes only after the job is done finds no row left and never calls
/// `row`; the job stays alive while any helper holds it.
struct RowWorkers::Job {
    const std::function<void(int)>* row = nullptr;
    int rows = 0;
    std::atomic<int> next{0};       ///< the next row nobody has taken
    std::atomic<int> finished{0};   ///< rows that have run
    RowWorkers* owner = nullptr;
};

namespace {

int helpersOfMachine() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : int(std::min(cores - 1, 11u));
}

}  // namespace

// The machine's cores are counted at the first large job, not when the
// window is made at start-up.
RowWorkers::RowWorkers() : helpers_(-1) {}

RowWorkers::RowWorkers(int helpers) : helpers_(std::max(0, helpers)) {}

RowWorkers::~RowWorkers() { stop(); }

void RowWorkers::forEachRow(int rows, const std::function<void(int)>& row) {
    if (helpers_ < 0 && rows >= 2) helpers_ = helpersOfMachine();
    if (helpers_ <= 0 || rows < 2) {
        for (int r = 0; r < rows; ++r) row(r);
        return;
    }
    auto job = std::make_shared<Job>();
    job->row = &row;
    job->rows = rows;
    job->owner = this;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        while (int(threads_.size()) < helpers_) threads_.emplace_back([this, seen = generation_] { help(seen); });
        job_ = job;
        ++generation_;
    }
    wake_.notify_all();
    // This thread takes rows too: helpers slow to wake cost nothing but their share.
    runRows(*job);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return job->finished.load() == rows; });
    job_.reset();
}

void RowWorkers::runRows(Job& job) {
    for (int r = job.next.fetch_add(1); r < job.rows; r = job.next.fetch_add(1)) {
        (*job.row)(r);
        if (job.finished.fetch_add(1) + 1 == job.rows) {
            const std::lock_guard<std::mutex> lock(job.owner->mutex_);
            job.owner->finished_.notify_all();
        }
    }
}

void RowWorkers::help(std::uint64_t seen) {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            job = job_;
        }
        if (job) runRows(*job);
    }
}

void RowWorkers::stop() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& t : threads) t.join();
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
}

int RowWorkers::running() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return int(threads_.size());
}

}  // namespace analysis
