#pragma once
// Continuations of operations that wait (a prompt, a save pass, the key store): the
// caller that asked may be gone by the time the answer comes.

#include <QObject>
#include <QPointer>

#include <functional>

namespace corvanta::app {

/// `done` wrapped so that it runs only while `context` lives (no context: always); an
/// empty `done` becomes a call that does nothing. UI thread.
template <typename... Args>
[[nodiscard]] std::function<void(Args...)> guarded(QObject* context, std::function<void(Args...)> done)
{
    if (!done) {
        return [](Args...) {};
    }
    const QPointer<QObject> caller{context};
    const bool hasCaller = context != nullptr;
    return [caller, hasCaller, done = std::move(done)](Args... args) {
        if (hasCaller && caller.isNull()) {
            return;
        }
        done(args...);
    };
}

}  // namespace corvanta::app
