#pragma once

#include <QThreadPool>

#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

// Work that a worker thread does ahead of the step that needs it: started early, its result
// is taken once on the app's thread when that step comes, waiting only for what is left of
// the work. An empty one was never started or has been taken. Copies share one result.
template <typename T> class EarlyResult
{
public:
    EarlyResult() = default;

    template <typename Work> static EarlyResult start(Work work)
    {
        auto promise = std::make_shared<std::promise<T>>();
        EarlyResult early;
        early.mFuture = promise->get_future().share();
        QThreadPool::globalInstance()->start(
            [promise, work = std::move(work)]() mutable { promise->set_value(work()); });
        return early;
    }

    bool isStarted() const { return mFuture.valid(); }

    // The result, or nothing when it was never started or already taken.
    std::optional<T> take()
    {
        if (!mFuture.valid())
            return std::nullopt;
        T result = mFuture.get();
        mFuture = {};
        return result;
    }

private:
    std::shared_future<T> mFuture;
};

} // namespace platform
