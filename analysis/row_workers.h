#pragma once
// Helper threads that share the rows of a large calculation (the
// interference map at its finer steps) with the thread that asks for it.
// Each row is computed by exactly one thread with the same code, so the
// result is the one a single thread gives, value for value. The threads
// start at the first calculation that asks for them (starting a thread can
// cost a millisecond) and wait between calculations; `stop` ends them.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace analysis {

class RowWorkers {
public:
    /// As many helpers as the machine has further cores, eleven at most;
    /// none on a machine of one core.
    RowWorkers();
    /// `helpers` helper threads (0: the asking thread computes every row alone).
    explicit RowWorkers(int helpers);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    /// Runs `row(r)` once for every r in 0 .. rows - 1, on this thread and
    /// the helpers, in no particular order; returns when every row has run.
    /// Rows write to places of their own: no two rows may touch the same data.
    void forEachRow(int rows, const std::function<void(int)>& row);
    /// Ends the helper threads; a later `forEachRow` starts them again.
    void stop();
    /// The number of helper threads running now.
    int running() const;

private:
    struct Job;
    void help(std::uint64_t seen);
    static void runRows(Job& job);

    int helpers_ = 0;   ///< -1: as many as the machine's cores allow, counted when first needed
    std::vector<std::thread> threads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;       ///< a new job or the end
    std::condition_variable finished_;   ///< the last row of a job has run
    std::shared_ptr<Job> job_;
    std::uint64_t generation_ = 0;       ///< counts the jobs handed out
    bool stopping_ = false;
};

}  // namespace analysis
