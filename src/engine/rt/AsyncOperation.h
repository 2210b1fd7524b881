#pragma once
// An operation that finishes on a later frame (scene load, web request, service task). Routines wait
// on it with `co_await op`; callers may also poll isDone(). Completion is marked on the main thread.

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    float progress() const { return isDone() ? 1.0f : progress_; }

    void SetProgress(float p) { progress_ = p; }
    void Complete() { done_.store(true, std::memory_order_release); }
    void Fail(std::string error) {
        failed_ = true;
        error_ = std::move(error);
        Complete();
    }

    // An operation that is already done, for calls that have nothing to wait for.
    static std::shared_ptr<AsyncOperation> Done() {
        auto op = std::make_shared<AsyncOperation>();
        op->Complete();
        return op;
    }

private:
    std::atomic<bool> done_{false};
    bool failed_ = false;
    float progress_ = 0.0f;
    std::string error_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
