// The request and page operations of CorvantaWallet.
#include "app/core/corvanta_wallet.h"

#include "app/core/explorer.h"
#include "app/core/options.h"
#include "app/logger/logger.h"
#include "app/security/go_back.h"

#include <QMetaEnum>

namespace corvanta::app {

base::Result<void> CorvantaWallet::toggleRecvAddrType(proto::Account account)
{
    m_state.payments().receiveAddressAsked(accountOf(account));
    proto::To to;
    to.set_get_recv_address(account);
    return sendMsg(to);
}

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

base::Result<void> CorvantaWallet::assetSendConfirmCommon(const proto::CreatedTx& created)
{
    proto::To to;
    to.mutable_send_tx()->set_id(created.id());
    if (auto sent = sendMsg(to); !sent) {
        return sent;
    }
    m_state.payments().setSendTxState(Payments::SendTxState::Sending);
    notifyListeners();
    return {};
}

base::Result<void> CorvantaWallet::getPegOutAmount(std::optional<std::int64_t> sendAmount,
                                                   std::optional<std::int64_t> recvAmount, double feeRate)
{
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
    to.mutable_jade_rescan();
    return sendMsg(to);
}

base::Result<void> CorvantaWallet::checkGaidStatus(const QString& ampId, const QString& assetId)
{
    logger().d(QStringLiteral("Checking gaid status for ampId: ") + ampId + QStringLiteral(" and assetId: ") + assetId);
    proto::To to;
    to.mutable_gaid_status()->set_gaid(ptext(ampId));
    to.mutable_gaid_status()->set_asset_id(ptext(assetId));
    return sendMsg(to);
}

base::Result<bool> CorvantaWallet::sendEncryptPin(const base::SecretBytes& pin)
{
    if (m_mnemonic.empty()) {
        return false;
    }
    proto::To to;
    auto* request = to.mutable_encrypt_pin();
    request->set_pin(std::string{pin.view()});
    request->set_mnemonic(std::string{m_mnemonic.view()});
    auto sent = sendMsg(to);
    // The encoded copy inside `to` holds secrets: wipe it before it is released.
    request->mutable_pin()->assign(request->pin().size(), '\0');
    request->mutable_mnemonic()->assign(request->mnemonic().size(), '\0');
    if (!sent) {
        return std::unexpected{sent.error()};
    }
    return true;
}

base::Result<void> CorvantaWallet::sendDecryptPin(const base::SecretBytes& pin)
{
    const auto data = m_state.configuration().pinData();
    if (!data) {
        logger().w(QStringLiteral("pinData is empty!"));
        return {};
    }
    if (auto sent = sendProxySettings(m_proxySettings ? m_proxySettings() : proto::To_ProxySettings{}); !sent) {
        return sent;
    }
    proto::To to;
    auto* request = to.mutable_decrypt_pin();
    request->set_pin(std::string{pin.view()});
    request->set_salt(ptext(data->salt));
    request->set_encrypted_data(ptext(data->encryptedData));
    request->set_pin_identifier(ptext(data->pinIdentifier));
    if (data->hmac) {
        request->set_hmac(ptext(*data->hmac));
    }
    auto sent = sendMsg(to);
    request->mutable_pin()->assign(request->pin().size(), '\0');
    return sent;
}

base::Result<proto::To_NetworkSettings> CorvantaWallet::getNetworkSettings() const
{
    proto::To_NetworkSettings settings;
    const Configuration& config = m_state.configuration();
    switch (config.networkType()) {
    case NetworkType::blockstream:
        settings.mutable_blockstream();
        break;
    case NetworkType::corvanta:
        settings.mutable_corvanta();
        break;
    case NetworkType::corvantaChina:
        settings.mutable_corvanta_cn();
        break;
    case NetworkType::personal: {
        auto* custom = settings.mutable_custom();
        custom->set_host(ptext(config.networkHost()));
        auto port = checkedInt32(*custom, "port", config.networkPort());
        if (!port) {
            return std::unexpected{port.error()};
        }
        custom->set_port(*port);
        custom->set_use_tls(config.networkUseTls());
        break;
    }
    }
    return settings;
}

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
    const bool testnet = isTestnetEnv(m_state.configuration().env());
    m_state.client().publishExplorerLink(txid, generateTxidUrl(txid, isLiquid, testnet));
    return {};
}

base::Result<void> CorvantaWallet::handleAppStateChange(bool active)
{
    if (!m_state.client().initialized()) {
        return {};
    }
    proto::To to;
    to.mutable_app_state()->set_active(active);
    return sendMsg(to);
}

QString popupItemId(const proto::TransItem& item)
{
    if (item.has_peg()) {
        return qtext(item.peg().is_peg_in() ? item.peg().txid_recv() : item.peg().txid_send());
    }
    return qtext(item.tx().txid());
}

void CorvantaWallet::showTxDetails(const proto::TransItem& item)
{
    m_state.transactions().setCurrentTxPopupItem(popupItemId(item));
    m_state.pageStatus().set(Status::TxDetails);
}

void CorvantaWallet::showSwapTxDetails(const proto::TransItem& item)
{
    m_state.transactions().setCurrentTxPopupItem(popupItemId(item));
    if (FlavorConfig::isDesktop()) {
        const bool knownPeg = item.has_peg() && m_state.pegs().knowsPegTx(popupItemId(item));
        m_state.dialogs().showTx(item, knownPeg);
    } else {
        m_state.pageStatus().set(Status::SwapTxDetails);
    }
}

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

bool CorvantaWallet::goBack()
{
    const Status current = m_state.pageStatus().status();
    const auto from = security::pageStatusFromName(PageStatus::nameOf(current));
    if (!from) {
        return false;
    }
    const security::GoBack step = security::goBack(*from);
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
    key[0] = static_cast<char>(QChar::toUpper(static_cast<char32_t>(key[0])));
    bool known = false;
    const int next = QMetaEnum::fromType<Status>().keyToValue(key.constData(), &known);
    if (known) {
        m_state.pageStatus().set(static_cast<Status>(next));
    }
    return step.atRoot;
}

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
