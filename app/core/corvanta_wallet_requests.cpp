// The request and page operations of CorvantaWallet.
#include "app/core/corvanta_wallet.h"

#include "app/core/explorer.h"
#include "app/core/options.h"
#include "app/logger/logger.h"
#include "app/security/go_back.h"
#include "app/security/network_rules.h"
#include "app/security/pin_setup.h"

#include <QMetaEnum>

#include <algorithm>

namespace corvanta::app {

// The result speaks of the sending alone; the address itself arrives later as an answer. Both
// requestReceiveAddress and selectAssetReceive go through here, so each question sent is counted
// in one place.
base::Result<void> CorvantaWallet::toggleRecvAddrType(proto::Account account)
{
    proto::To to;
    to.set_get_recv_address(account);
    // Counted once it is out (answers come through the event loop, after this returns):
    // a question that never left has no answer to wait for.
    auto sent = sendMsg(to);
    if (sent) m_state.payments().receiveAddressAsked(accountOf(account));
    return sent;
}

// First step of a payment, shared by outputsPaymentSend and selectPaymentSend. The creating state
// is set only after the message has left, so a failed send changes no state and notifies nobody.
base::Result<void> CorvantaWallet::createTx(const proto::CreateTx& request)
{
    proto::To to;
    *to.mutable_create_tx() = request;
    if (auto sent = sendMsg(to); !sent) {
        return sent;
    }
    m_state.payments().setCreating();
    notifyListeners();
    return {};
}

// Second step of a payment: of `created` only the id is sent, not the transaction's contents.
base::Result<void> CorvantaWallet::assetSendConfirmCommon(const proto::CreatedTx& created)
{
    proto::To to;
    to.mutable_send_tx()->set_id(created.id());
    if (auto sent = sendMsg(to); !sent) {
        return sent;
    }
    // Set after the send has succeeded; done earlier, a message that never left would show as
    // Sending with no answer to end it.
    m_state.payments().setSendTxState(Payments::SendTxState::Sending);
    notifyListeners();
    return {};
}

// Exactly one amount is sent, with a flag telling which side it belongs to. A send amount of 50000
// gives true and 50000; a receive amount of 40000 alone gives false and 40000. If both are given,
// the send amount wins.
base::Result<void> CorvantaWallet::getPegOutAmount(std::optional<std::int64_t> sendAmount,
                                                   std::optional<std::int64_t> recvAmount, double feeRate)
{
    // Without this check the selection below would dereference an empty `recvAmount`, which is
    // undefined behaviour.
    if (!sendAmount && !recvAmount) {
        return base::fail(base::ErrorCode::internal, "peg-out amount without an amount");
    }
    proto::To to;
    auto* request = to.mutable_peg_out_amount();
    request->set_fee_rate(feeRate);
    request->set_is_send_entered(sendAmount.has_value());
    request->set_amount(sendAmount ? *sendAmount : *recvAmount);
    return sendMsg(to);
}

base::Result<void> CorvantaWallet::loadUtxos(proto::Account account)
{
    proto::To to;
    to.set_load_utxos(account);
    return sendMsg(to);
}

base::Result<void> CorvantaWallet::loadAddresses(proto::Account account)
{
    proto::To to;
    to.set_load_addresses(account);
    return sendMsg(to);
}

base::Result<void> CorvantaWallet::jadeRescan()
{
    proto::To to;
    // Called for its effect: it selects the rescan message inside `to`. The request has no fields
    // to fill, and without this line `to` would go out with no message chosen.
    to.mutable_jade_rescan();
    return sendMsg(to);
}

// Watchers share one timer through a count. With two of them the count goes 0, 1, 2 and the timer
// starts once; when one leaves, at 1, it keeps running, and at 0 it is dropped. Each true needs a
// matching false.
void CorvantaWallet::watchJadeRescan(bool watch)
{
    // Clamped at zero: a surplus false at 0 gives max(0, -1) = 0, so the next true still brings
    // the count to 1 and starts the timer.
    m_jadeRescanWatchers = std::max(0, m_jadeRescanWatchers + (watch ? 1 : -1));
    if (m_jadeRescanWatchers == 0) {
        m_jadeRescanTimer.reset();
        return;
    }
    if (m_jadeRescanTimer) {
        return;
    }
    const auto rescan = [this] {
        // A failed send is only a warning, because the timer stays in place and tries again a
        // second later.
        if (auto sent = jadeRescan(); !sent) {
            logger().w(QStringLiteral("Jade rescan not sent: ") + QString::fromStdString(sent.error().text()));
        }
    };
    // Asked once straight away, so the first rescan does not have to wait for the timer.
    rescan();
    m_jadeRescanTimer = m_state.clock().repeat(std::chrono::seconds{1}, rescan);
}

base::Result<void> CorvantaWallet::checkGaidStatus(const QString& ampId, const QString& assetId)
{
    logger().d(QStringLiteral("Checking gaid status for ampId: ") + ampId + QStringLiteral(" and assetId: ") + assetId);
    proto::To to;
    // Both calls return the same sub-message, so the two ids travel in one request.
    to.mutable_gaid_status()->set_gaid(ptext(ampId));
    to.mutable_gaid_status()->set_asset_id(ptext(assetId));
    return sendMsg(to);
}

// There are three outcomes: false when there is no mnemonic and nothing was sent, an error when
// sending failed, and true when the request is out. True does not say that the PIN has been
// encrypted yet.
base::Result<bool> CorvantaWallet::sendEncryptPin(const base::SecretBytes& pin)
{
    if (mnemonic().empty()) {
        return false;
    }
    proto::To to = security::encryptPinRequest(pin, mnemonic());
    auto sent = sendMsg(to);
    // The message's copies of the PIN and the phrase are wiped before it is released.
    security::wipePinRequest(to);
    // Looked at only after the wipe, so the failure path leaves no copies behind in `to` either.
    if (!sent) {
        return std::unexpected{sent.error()};
    }
    return true;
}

// False means that no PIN data is stored; a wrong PIN cannot show here, since true says only that
// the request was sent.
base::Result<bool> CorvantaWallet::sendDecryptPin(const base::SecretBytes& pin)
{
    const auto& data = m_state.configuration().pinData();
    if (!data) {
        logger().w(QStringLiteral("pinData is empty!"));
        return false;
    }
    // The proxy settings go out ahead of the PIN request. If they cannot be sent, the method ends
    // before a message holding the PIN is built.
    if (auto sent = sendProxySettings(proxySettings()); !sent) {
        return std::unexpected{sent.error()};
    }
    proto::To to = security::decryptPinRequest(pin, *data);
    if (data->hmac.isEmpty()) {
        // An empty HMAC is stored as none: the record opens by its padding alone.
        to.mutable_decrypt_pin()->clear_hmac();
    }
    auto sent = sendMsg(to);
    security::wipePinRequest(to);
    if (!sent) {
        return std::unexpected{sent.error()};
    }
    return true;
}

// Returned by value, so the settings are copied out of the request built here and do not depend on
// its lifetime.
proto::To_ProxySettings CorvantaWallet::proxySettings() const
{
    return security::proxySettingsRequest(m_state.configuration().settings()).proxy_settings();
}

base::Result<proto::To_NetworkSettings> CorvantaWallet::getNetworkSettings() const
{
    return security::networkSettingsRequest(m_state.configuration().settings()).network_settings();
}

// Reads the configuration at each call, so a changed setting reaches the library only when this is
// called again.
base::Result<void> CorvantaWallet::sendNetworkSettings()
{
    auto settings = getNetworkSettings();
    if (!settings) {
        return std::unexpected{settings.error()};
    }
    proto::To to;
    *to.mutable_network_settings() = std::move(*settings);
    return sendMsg(to);
}

base::Result<void> CorvantaWallet::sendProxySettings(const proto::To_ProxySettings& settings)
{
    proto::To to;
    *to.mutable_proxy_settings() = settings;
    return sendMsg(to);
}

base::Result<void> CorvantaWallet::logout()
{
    proto::To to;
    to.mutable_logout();
    return sendMsg(to);
}

// Success does not always mean that a link was published: an empty id does nothing, and an
// unblinded Liquid link first asks the library for the blinded values. `isUnblinded` counts only
// together with `isLiquid`; otherwise the plain link is published at once.
base::Result<void> CorvantaWallet::openTxUrl(const QString& txid, bool isLiquid, bool isUnblinded)
{
    if (txid.isEmpty()) {
        return {};
    }
    if (isLiquid && isUnblinded) {
        proto::To to;
        to.mutable_blinded_values()->set_txid(ptext(txid));
        return sendMsg(to);
    }
    const bool testnet = m_state.configuration().isTestnet();
    m_state.client().publishExplorerLink(txid, generateTxidUrl(txid, isLiquid, testnet));
    return {};
}

base::Result<void> CorvantaWallet::handleAppStateChange(bool active)
{
    // Before the client is initialized the change is dropped, not queued, and counts as success.
    if (!m_state.client().initialized()) {
        return {};
    }
    proto::To to;
    to.mutable_app_state()->set_active(active);
    return sendMsg(to);
}

// Picks the id by direction: a peg-in uses the receiving txid, a peg-out the sending one, and
// other items their own txid. showSwapTxDetails also looks pegs up by this id, so both uses must
// agree.
QString popupItemId(const proto::TransItem& item)
{
    if (item.has_peg()) {
        return qtext(item.peg().is_peg_in() ? item.peg().txid_recv() : item.peg().txid_send());
    }
    return qtext(item.tx().txid());
}

void CorvantaWallet::showTxDetails(const proto::TransItem& item)
{
    // The item is chosen before the page changes, so whatever reacts to the new status already
    // finds the right transaction.
    m_state.transactions().setCurrentTxPopupItem(popupItemId(item), qtext(item.id()));
    m_state.pageStatus().set(Status::TxDetails);
}

void CorvantaWallet::openTxDetails(const QString& id)
{
    // An id that the store does not know leaves both the current item and the page alone.
    if (const proto::TransItem* item = m_state.transactions().store().find(id.toStdString())) {
        showTxDetails(*item);
    }
}

void CorvantaWallet::showSwapTxDetails(const proto::TransItem& item)
{
    m_state.transactions().setCurrentTxPopupItem(popupItemId(item), qtext(item.id()));
    if (FlavorConfig::isDesktop()) {
        // Only peg items are looked up; for the rest the first operand settles it as false.
        const bool knownPeg = item.has_peg() && m_state.pegs().knowsPegTx(popupItemId(item));
        m_state.dialogs().showTx(item, knownPeg);
    } else {
        m_state.pageStatus().set(Status::SwapTxDetails);
    }
}

// The page opens once the question is out, so it may be showing before the address has arrived. If
// sending fails, the page stays where it was.
base::Result<void> CorvantaWallet::selectAssetReceive(proto::Account account)
{
    if (auto sent = toggleRecvAddrType(account); !sent) {
        return sent;
    }
    m_state.pageStatus().set(Status::AssetReceive);
    notifyListeners();
    return {};
}

void CorvantaWallet::setPageStatus(Status status)
{
    m_state.pageStatus().set(status);
}

// The rules in security::goBack choose the step; this method carries it out, side effect first and
// page second. False is also returned when the current page has no counterpart there or the step
// carries a warning.
bool CorvantaWallet::goBack()
{
    const Status current = m_state.pageStatus().status();
    const auto from = security::pageStatusFromName(PageStatus::nameOf(current));
    if (!from) {
        return false;
    }
    const security::GoBack step = security::goBack(*from);
    // A warning ends the step before any effect or page change.
    if (step.warning) {
        logger().w(*step.warning);
        return false;
    }
    switch (step.effect) {
    case security::GoBack::Effect::none:
        break;
    case security::GoBack::Effect::resetMainArguments:
        m_state.uiStateArgs().reset();
        break;
    case security::GoBack::Effect::mainArgumentsAssetDetails:
        m_state.uiStateArgs().set({1, UiStateArgs::NavigationItem::AssetDetails});
        break;
    case security::GoBack::Effect::mainArgumentsPegsStopPeg:
        m_state.uiStateArgs().set({4, UiStateArgs::NavigationItem::Pegs});
        // Stopping the peg starts the swap page afresh; the status follows below.
        m_state.pegs().swapReset();
        break;
    case security::GoBack::Effect::resetJadeDevices:
        m_state.jade().setPorts(proto::From_JadePorts{});
        break;
    }
    // The two tables name the statuses alike.
    QByteArray key = security::pageStatusName(step.status).toLatin1();
    // The lookup below is case-sensitive and Status names start with a capital, so a name such as
    // txDetails becomes TxDetails. This needs a name of at least one character.
    key[0] = static_cast<char>(QChar::toUpper(static_cast<char32_t>(key[0])));
    bool known = false;
    const int next = QMetaEnum::fromType<Status>().keyToValue(key.constData(), &known);
    // For an unknown key keyToValue returns -1, which must not be cast to a Status; the page then
    // stays as it is.
    if (known) {
        m_state.pageStatus().set(static_cast<Status>(next));
    }
    return step.atRoot;
}

// Empty input gives no error text. Any other text is an error unless the library confirms a Liquid
// address, so a missing client, a failed check or a Bitcoin address all give the same message.
QString CorvantaWallet::commonAddrErrorStr(const QString& address)
{
    if (address.isEmpty()) {
        return {};
    }
    const quint64 client = handle();
    if (client != 0) {
        auto valid = m_library->checkAddr(client, address, AddressKind::liquid);
        if (valid && *valid) {
            return {};
        }
    }
    return tr("Invalid address");
}

}  // namespace corvanta::app
