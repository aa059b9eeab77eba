#include "app/state/core_state.h"

#include "app/state/app_state.h"

#include <QMetaEnum>

namespace corvanta::app {

PageStatus* PageStatus::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<PageStatus>();
}

void PageStatus::set(Status status)
{
    note("pageStatus", QLatin1Char('=') + nameOf(status));
    if (assign(m_status, status)) {
        emit statusChanged();
    }
}

QString PageStatus::nameOf(Status status)
{
    QString name = QString::fromLatin1(QMetaEnum::fromType<Status>().valueToKey(static_cast<int>(status)));
    if (!name.isEmpty()) {
        name[0] = name[0].toLower();
    }
    return name;
}

UiStateArgs* UiStateArgs::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<UiStateArgs>();
}

UiStateArgs::Arguments UiStateArgs::fromIndexDesktop(int index)
{
    switch (index) {
    case 1:
        return {index, NavigationItem::Markets};
    case 2:
        return {index, NavigationItem::Swap};
    case 3:
        return {index, NavigationItem::Transactions};
    case 4:
        return {index, NavigationItem::Pegs};
    case 5:
        return {index, NavigationItem::Addresses};
    default:
        return {index, NavigationItem::Home};
    }
}

void UiStateArgs::set(const Arguments& arguments)
{
    note("uiStateArgs", QStringLiteral("=WalletMainArguments(%1, %2)")
                            .arg(arguments.currentIndex)
                            .arg(nameOf(arguments.navigationItem)));
    if (assign(m_arguments, arguments)) {
        emit argumentsChanged();
    }
}

QString UiStateArgs::nameOf(NavigationItem item)
{
    QString name =
        QString::fromLatin1(QMetaEnum::fromType<NavigationItem>().valueToKey(static_cast<int>(item)));
    if (!name.isEmpty()) {
        name[0] = name[0].toLower();
    }
    return name;
}

ClientState* ClientState::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<ClientState>();
}

void ClientState::setHandle(quint64 handle)
{
    note("libClientId", QLatin1Char('=') + QString::number(handle));
    const bool wasInitialized = initialized();
    if (assign(m_handle, handle)) {
        emit handleChanged();
    }
    if (wasInitialized != initialized()) {
        note("libClientState", QLatin1Char('=') + stateText());
        emit initializedChanged();
    }
}

QString ClientState::stateText() const
{
    return initialized() ? QStringLiteral("LibClientState.initialized()") : QStringLiteral("LibClientState.empty()");
}

void ClientState::setStartError(StartError error, const QString& detail)
{
    note("clientStartError", QLatin1Char('=') + QString::fromLatin1(QMetaEnum::fromType<StartError>().valueToKey(
                                                    static_cast<int>(error))));
    const bool changed = assign(m_startError, error) | assign(m_startErrorDetail, detail);
    if (changed) {
        emit startErrorChanged();
    }
}

void ClientState::setServerConnected(bool connected)
{
    note("serverConnection", connected ? QStringLiteral("=true") : QStringLiteral("=false"));
    if (assign(m_serverConnected, connected)) {
        emit serverConnectedChanged();
    }
}

void ClientState::setSyncComplete(bool complete)
{
    note("syncCompleteState", complete ? QStringLiteral("=true") : QStringLiteral("=false"));
    if (assign(m_syncComplete, complete)) {
        emit syncCompleteChanged();
    }
}

void ClientState::publishExplorerLink(const QString& txid, const QString& url)
{
    note("explorerLinks", QStringLiteral(".publish"));
    emit explorerLinkPublished(txid, url);
}

void ClientState::reset()
{
    setServerConnected(false);
    setSyncComplete(false);
    setStartError(StartError::None);
}

}  // namespace corvanta::app
