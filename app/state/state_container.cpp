#include "app/state/state_container.h"

#include <QJSEngine>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>

namespace corvanta::app {

namespace {

std::map<QString, std::unique_ptr<HolderSpec>>& specs()
{
    static std::map<QString, std::unique_ptr<HolderSpec>> registry;
    return registry;
}

QString entryId(const QString& name, const QString& arg)
{
    return arg.isEmpty() ? name : name + QChar(0x1f) + arg;
}

QPointer<StateContainer>& currentSlot()
{
    static QPointer<StateContainer> slot;
    return slot;
}

}  // namespace

const HolderSpec* registerHolderSpec(HolderSpec spec)
{
    auto& registry = specs();
    if (registry.contains(spec.name)) {
        // Two holders under one name would silently share state: a programming error.
        std::fprintf(stderr, "duplicate holder name: %s\n", spec.name.toUtf8().constData());
        std::abort();
    }
    auto owned = std::make_unique<HolderSpec>(std::move(spec));
    const HolderSpec* raw = owned.get();
    registry.emplace(raw->name, std::move(owned));
    return raw;
}

const HolderSpec* findHolderSpec(const QString& name)
{
    const auto& registry = specs();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second.get();
}

QStringList registeredHolderNames()
{
    QStringList names;
    for (const auto& [name, spec] : specs()) {
        names.append(name);
    }
    return names;
}

StateContainer::StateContainer(QObject* parent) : QObject{parent} {}

StateContainer::~StateContainer()
{
    for (auto& [id, entry] : m_entries) {
        delete entry.holder;
    }
}

Holder& StateContainer::obtain(const HolderSpec& spec, const QString& arg)
{
    const QString id = entryId(spec.name, arg);
    auto it = m_entries.find(id);
    if (it == m_entries.end()) {
        Holder* made = spec.make(*this, spec.name, arg);
        // Holders reach QML through invokables too; the JavaScript engine must never
        // take them over and delete them.
        QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
        it = m_entries.emplace(id, Entry{&spec, made, 0}).first;
    }
    if (spec.life == Life::onDemand && it->second.watchers == 0) {
        scheduleSweep();
    }
    return *it->second.holder;
}

Holder* StateContainer::obtainByName(const QString& name, const QString& arg)
{
    const HolderSpec* spec = findHolderSpec(name);
    return spec ? &obtain(*spec, arg) : nullptr;
}

QObject* StateContainer::holder(const QString& name, const QString& arg)
{
    return obtainByName(name, arg);
}

void StateContainer::resetByName(const QString& name, const QString& arg)
{
    if (Holder* h = find(entryId(name, arg))) {
        h->reset();
    }
}

void StateContainer::resetFamily(const QString& name)
{
    for (auto& [id, entry] : m_entries) {
        if (entry.spec->name == name) {
            entry.holder->reset();
        }
    }
}

Watch StateContainer::watchByName(const QString& name, const QString& arg)
{
    if (!obtainByName(name, arg)) {
        return {};
    }
    return Watch{this, entryId(name, arg)};
}

bool StateContainer::alive(const QString& name, const QString& arg) const
{
    return find(entryId(name, arg)) != nullptr;
}

int StateContainer::watchers(const QString& name, const QString& arg) const
{
    const auto it = m_entries.find(entryId(name, arg));
    return it == m_entries.end() ? 0 : it->second.watchers;
}

void StateContainer::record(const QString& entry)
{
    if (m_journalEnabled) {
        m_journal.append(entry);
    }
}

StateContainer* StateContainer::current()
{
    return currentSlot();
}

void StateContainer::setCurrent(StateContainer* container)
{
    currentSlot() = container;
}

void StateContainer::addWatcher(const QString& id)
{
    const auto it = m_entries.find(id);
    if (it != m_entries.end()) {
        ++it->second.watchers;
    }
}

void StateContainer::removeWatcher(const QString& id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end()) {
        return;
    }
    if (--it->second.watchers == 0 && it->second.spec->life == Life::onDemand) {
        scheduleSweep();
    }
}

Holder* StateContainer::find(const QString& id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.holder;
}

void StateContainer::scheduleSweep()
{
    if (m_sweepPending) {
        return;
    }
    m_sweepPending = true;
    QMetaObject::invokeMethod(this, &StateContainer::sweep, Qt::QueuedConnection);
}

void StateContainer::sweep()
{
    m_sweepPending = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const Entry& entry = it->second;
        if (entry.spec->life == Life::onDemand && entry.watchers == 0) {
            const QString name = entry.spec->name;
            const QString arg = entry.holder->arg();
            // A view may still hold the pointer until its own teardown; let the event
            // loop delete it.
            entry.holder->deleteLater();
            it = m_entries.erase(it);
            record(name + (arg.isEmpty() ? QString{} : QLatin1Char('[') + arg + QLatin1Char(']')) +
                   QStringLiteral(" released"));
            emit released(name, arg);
        } else {
            ++it;
        }
    }
}

Watch::Watch(StateContainer* container, QString id) : m_container{container}, m_id{std::move(id)}
{
    m_container->addWatcher(m_id);
}

Watch::Watch(Watch&& other) noexcept
    : m_container{std::move(other.m_container)}, m_id{std::move(other.m_id)}
{
    other.m_container = nullptr;
}

Watch& Watch::operator=(Watch&& other) noexcept
{
    if (this != &other) {
        release();
        m_container = std::move(other.m_container);
        m_id = std::move(other.m_id);
        other.m_container = nullptr;
    }
    return *this;
}

Watch::~Watch()
{
    release();
}

Holder* Watch::holder() const
{
    return m_container ? m_container->find(m_id) : nullptr;
}

void Watch::release()
{
    if (m_container) {
        m_container->removeWatcher(m_id);
        m_container = nullptr;
    }
}

HolderWatch::HolderWatch(QObject* parent) : QObject{parent} {}

void HolderWatch::setName(const QString& name)
{
    if (name != m_name) {
        m_name = name;
        rewatch();
    }
}

void HolderWatch::setArg(const QString& arg)
{
    if (arg != m_arg) {
        m_arg = arg;
        rewatch();
    }
}

void HolderWatch::componentComplete()
{
    m_complete = true;
    rewatch();
}

void HolderWatch::rewatch()
{
    if (!m_complete) {
        return;
    }
    // Take the new watch before dropping the old one, so a holder watched under the
    // same name is not released in between.
    Watch next;
    if (StateContainer* container = StateContainer::current(); container && !m_name.isEmpty()) {
        next = container->watchByName(m_name, m_arg);
    }
    m_watch = std::move(next);
    emit holderChanged();
}

}  // namespace corvanta::app
