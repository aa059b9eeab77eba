/*
 * Counts the open views of a scope and runs its resets in a queued call after the count has fallen
 * to zero. StateScope sends changes of scope, activity and completion through update(), which
 * remembers what it opened so that it can close just that; ViewScopes gathers the scopes to
 * release into one call per turn.
 */
#include "app/state/view_scopes.h"

#include "app/state/app_state.h"

#include <QMetaObject>

namespace corvanta::app {

StateScope::StateScope(QObject* parent) : QObject{parent} {}

StateScope::~StateScope()
{
    // Inactive is enough for update() to close the scope still held; no signal is emitted for it.
    m_active = false;
    update();
}

void StateScope::setScope(Scope scope)
{
    if (scope == m_scope) {
        return;
    }
    m_scope = scope;
    update();
    emit scopeChanged();
}

void StateScope::setActive(bool active)
{
    if (active == m_active) {
        return;
    }
    m_active = active;
    update();
    emit activeChanged();
}

void StateScope::componentComplete()
{
    m_complete = true;
    update();
}

void StateScope::update()
{
    AppState* state = AppState::current();
    const bool hold = m_complete && m_active && state != nullptr;
    // The old scope is closed before the new one opens, and by m_held, because m_scope already
    // names the new one.
    if (m_holding && (!hold || m_held != m_scope || m_state != state)) {
        if (m_state) {
            m_state->scopes().close(m_held);
        }
        m_holding = false;
        m_state.clear();
    }
    if (hold && !m_holding) {
        state->scopes().open(m_scope);
        m_held = m_scope;
        m_state = state;
        m_holding = true;
    }
}

void ViewScopes::onRelease(Scope scope, std::function<void()> reset)
{
    m_resets[index(scope)].push_back(std::move(reset));
}

void ViewScopes::open(Scope scope)
{
    if (++m_open[index(scope)] == 1) {
        emit opened(scope);
    }
}

void ViewScopes::close(Scope scope)
{
    int& open = m_open[index(scope)];
    // A close without a matching open is ignored, so the count cannot fall below zero.
    if (open > 0 && --open == 0) {
        schedule(scope);
    }
}

void ViewScopes::written(Scope scope)
{
    if (m_open[index(scope)] == 0) {
        schedule(scope);
    }
}

void ViewScopes::schedule(Scope scope)
{
    m_pending[index(scope)] = true;
    if (!m_turnScheduled) {
        m_turnScheduled = true;
        QMetaObject::invokeMethod(this, &ViewScopes::releasePending, Qt::QueuedConnection);
    }
}

void ViewScopes::releasePending()
{
    // Cleared before the resets run, so a reset that writes into a scope can queue another turn.
    m_turnScheduled = false;
    for (int i = 0; i < StateScope::SCOPE_COUNT; ++i) {
        const auto scope = static_cast<Scope>(i);
        // A view that opened the scope again within the turn keeps what it holds.
        if (!m_pending[index(scope)] || m_open[index(scope)] > 0) {
            m_pending[index(scope)] = false;
            continue;
        }
        m_pending[index(scope)] = false;
        for (const auto& reset : m_resets[index(scope)]) {
            reset();
        }
        emit released(scope);
    }
}

}  // namespace corvanta::app
