// Routing of the wallet, account, peg, PIN and Jade events.
#include "app/core/dispatcher.h"

#include "app/core/corvanta_wallet.h"
#include "app/core/explorer.h"
#include "app/core/options.h"
#include "app/logger/logger.h"

#include <QByteArray>

namespace corvanta::app {

namespace {

QString errorText(const std::string& text)
{
    return qtext(text);
}

base::Result<QString> jadeStatusCase(proto::From_JadeStatus_Status status)
{
    using S = proto::From_JadeStatus;
    switch (status) {
    case S::IDLE:
        return QStringLiteral("JadeStatusIdle");
    case S::READ_STATUS:
        return QStringLiteral("JadeStatusReadStatus");
    case S::AUTH_USER:
        return QStringLiteral("JadeStatusAuthUser");
    case S::SIGN_TX:
        return QStringLiteral("JadeStatusSignTx");
    case S::MASTER_BLINDING_KEY:
        return QStringLiteral("JadeStatusMasterBlindingKey");
    case S::SIGN_SWAP_OUTPUT:
        return QStringLiteral("JadeStatusSignSwapOutput");
    case S::SIGN_OFFLINE_SWAP:
        return QStringLiteral("JadeStatusSignOfflineSwap");
    case S::SIGN_SWAP:
        return QStringLiteral("JadeStatusSignSwap");
    case S::CONNECTING:
        return QStringLiteral("JadeStatusConnecting");
    case S::SIGN_MESSAGE:
        return QStringLiteral("JadeStatusSignMessage");
    }
    return base::fail(base::ErrorCode::invalid_input,
                      "JadeStatusException: unknown status " + std::to_string(static_cast<int>(status)));
}

}  // namespace

Dispatcher::Dispatcher(StateContainer& state, CorvantaWallet& wallet)
    : m_state{state},
      m_wallet{wallet},
      m_autosignCheck{[](const proto::From_SignerRequest_Sign&) -> std::optional<QString> {
          return QStringLiteral("missing price for asset");
      }}
{
}

base::Result<void> Dispatcher::dispatch(const proto::From& from)
{
    if (from.msg_case() == proto::From::MSG_NOT_SET) {
        return base::fail(base::ErrorCode::invalid_input,
                          "invalid message: " + textForm(from).toStdString());
    }
    if (from.msg_case() >= proto::From::kMarketList) {
        return dispatchMarket(from);
    }
    return dispatchWallet(from);
}

void Dispatcher::showErrorDialog(const QString& text, const QString& button)
{
    QVariantMap fields{{QStringLiteral("text"), text}};
    if (!button.isEmpty()) {
        fields.insert(QStringLiteral("button"), button);
    }
    stub(holders::dialogs).call(QStringLiteral("showErrorDialog"), fields);
}

base::Result<void> Dispatcher::dispatchWallet(const proto::From& from)
{
    using F = proto::From;
    const QString continueText = QObject::tr("CONTINUE");
    switch (from.msg_case()) {
    case F::kUpdatedTxs:
        stub(holders::updatedTxsNotifier).call(QStringLiteral("update"), {}, shareMessage(from.updated_txs()));
        return {};
    case F::kUpdatedPegs:
        stub(holders::allPegsNotifier).call(QStringLiteral("update"), {}, shareMessage(from.updated_pegs()));
        stub(holders::pegOrderFeesNotifier).call(QStringLiteral("setState"), {}, shareMessage(from.updated_pegs()));
        return {};
    case F::kNewAsset: {
        const std::string& icon = from.new_asset().icon();
        const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(icon),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return base::fail(base::ErrorCode::invalid_input,
                              "asset icon is not base64: " + from.new_asset().asset_id());
        }
        m_wallet.addAsset(from.new_asset());
        return {};
    }
    case F::kBalanceUpdate:
        stub(holders::balancesNotifier).call(QStringLiteral("updateBalances"), {}, shareMessage(from.balance_update()));
        m_wallet.notifyListeners();
        return {};
    case F::kServerStatus:
        handleServerStatus(from.server_status());
        return {};
    case F::kPriceUpdate:
        if (logger().enabled()) {
            logger().d(QStringLiteral("from.priceupdate: ") + textForm(from.price_update()));
        }
        return {};
    case F::kWalletLoaded:
        handleWalletLoaded();
        return {};
    case F::kRegisterAmp:
        stub(holders::walletFlows).call(QStringLiteral("processRegisterAmpResult"), {}, shareMessage(from.register_amp()));
        return {};
    case F::kAmpAssets:
        stub(holders::ampAssetIds).call(QStringLiteral("insertAmpAssets"), {}, shareMessage(from.amp_assets()));
        return {};
    case F::kEncryptPin: {
        const auto& pin = from.encrypt_pin();
        if (pin.has_error()) {
            stub(holders::pinHelper).call(QStringLiteral("onPinData"),
                                          {{QStringLiteral("kind"), QStringLiteral("PinDataStateError")},
                                           {QStringLiteral("error"), errorText(pin.error())}});
        } else {
            // The encrypted data is not secret by itself; it goes to the settings.
            stub(holders::pinHelper).call(QStringLiteral("onPinData"),
                                          {{QStringLiteral("kind"), QStringLiteral("PinDataStateData")}},
                                          shareMessage(pin.data()));
        }
        return {};
    }
    case F::kDecryptPin: {
        const auto& pin = from.decrypt_pin();
        if (pin.has_error()) {
            stub(holders::pinProtectionHelper)
                .call(QStringLiteral("onPinDecrypted"),
                      {{QStringLiteral("success"), false},
                       {QStringLiteral("error"), errorText(pin.error().error_msg())},
                       {QStringLiteral("errorCode"), enumName(pin.error().error_code())}});
        } else {
            // The mnemonic stays in the wallet's secret buffer; the holder learns only
            // that the PIN worked.
            m_wallet.setMnemonic(base::SecretBytes{std::string_view{pin.mnemonic()}});
            stub(holders::pinProtectionHelper).call(QStringLiteral("onPinDecrypted"), {{QStringLiteral("success"), true}});
        }
        return {};
    }
    case F::kRemovedTxs:
        stub(holders::updatedTxsNotifier).call(QStringLiteral("remove"), {}, shareMessage(from.removed_txs()));
        stub(holders::allTxsNotifier).call(QStringLiteral("remove"), {}, shareMessage(from.removed_txs()));
        return {};
    case F::kEnvSettings: {
        const auto& env = from.env_settings();
        m_state.get(holders::liquidAssetId).set(qtext(env.policy_asset_id()));
        m_state.get(holders::tetherAssetId).set(qtext(env.usdt_asset_id()));
        m_state.get(holders::eurxAssetId).set(qtext(env.eurx_asset_id()));
        auto& accounts = m_state.get(holders::defaultAccountsState);
        const QString entry = QStringLiteral("REG:") + qtext(env.policy_asset_id());
        if (!accounts.values().contains(entry)) {
            accounts.set(accounts.values() + QStringList{entry});
        }
        return {};
    }
    case F::kSyncComplete:
        m_state.get(holders::syncCompleteState).set(true);
        return {};
    case F::kSubscribedValue:
        if (logger().enabled()) {
            logger().d(QStringLiteral("Subscribed value: ") + textForm(from.subscribed_value()));
        }
        stub(holders::pegSubscribedValue).call(QStringLiteral("setState"), {}, shareMessage(from.subscribed_value()));
        return {};
    case F::kLogout:
        stub(holders::walletFlows).call(QStringLiteral("cleanupConnectionStates"));
        m_state.get(holders::pageStatus).set(Status::noWallet);
        return {};
    case F::kLogin:
        handleLogin(from.login());
        return {};
    case F::kPeginWaitTx:
        m_state.get(holders::swapPegAddressServer).set(qtext(from.pegin_wait_tx().peg_addr()));
        m_state.get(holders::swapRecvAddressExternal).set(qtext(from.pegin_wait_tx().recv_addr()));
        m_state.reset(holders::swapState);
        if (!FlavorConfig::isDesktop()) {
            m_state.get(holders::pageStatus).set(Status::swapWaitPegTx);
        }
        return {};
    case F::kSwapSucceed:
        m_wallet.showSwapTxDetails(from.swap_succeed());
        stub(holders::swapHelper).call(QStringLiteral("swapReset"));
        stub(holders::swapHelper).call(QStringLiteral("clearAmounts"));
        return {};
    case F::kSwapFailed:
        logger().w(QStringLiteral("Swap failed: ") + qtext(from.swap_failed()));
        m_state.get(holders::swapNetworkError).set(qtext(from.swap_failed()));
        m_wallet.notifyListeners();
        showErrorDialog(qtext(from.swap_failed()));
        return {};
    case F::kPegOutAmount:
        stub(holders::swapHelper).call(QStringLiteral("onPegOutAmountReceived"), {}, shareMessage(from.peg_out_amount()));
        return {};
    case F::kPegEdit:
        if (from.peg_edit().success()) {
            stub(holders::pegOutEditFeeRateResult).call(QStringLiteral("setResult"), {{QStringLiteral("success"), true}});
        } else {
            stub(holders::pegOutEditFeeRateResult)
                .call(QStringLiteral("setResult"), {{QStringLiteral("success"), false},
                                                    {QStringLiteral("error"), qtext(from.peg_edit().error_msg())}});
        }
        return {};
    case F::kRecvAddress:
        m_state.get(holders::currentReceiveAddress)
            .set(QStringLiteral("ReceiveAddress"),
                 {{QStringLiteral("account"), enumName(from.recv_address().account())},
                  {QStringLiteral("recvAddress"), qtext(from.recv_address().addr().addr())}});
        return {};
    case F::kCreateTxResult: {
        const auto& result = from.create_tx_result();
        if (result.has_created_tx()) {
            m_state.get(holders::createTxState)
                .set(QStringLiteral("CreateTxStateCreated"), {}, shareMessage(result.created_tx()));
            return {};
        }
        if (result.has_error_msg()) {
            logger().e(QStringLiteral("From_CreateTxResult_Result.errorMsg: ") + qtext(result.error_msg()));
            m_state.get(holders::createTxState)
                .set(QStringLiteral("CreateTxStateError"), {{QStringLiteral("error"), qtext(result.error_msg())}});
            return {};
        }
        return base::fail(base::ErrorCode::invalid_input, "invalid send result message");
    }
    case F::kSendResult:
        return handleSendResult(from.send_result());
    case F::kBlindedValues: {
        const auto& values = from.blinded_values();
        if (values.has_blinded_values()) {
            const bool testnet = isTestnetEnv(m_state.get(holders::configuration).env());
            m_state.get(holders::explorerLinks)
                .publish(generateTxidUrl(qtext(values.txid()), true, testnet, qtext(values.blinded_values())));
            return {};
        }
        if (values.has_error_msg()) {
            showErrorDialog(qtext(values.error_msg()), continueText);
            return {};
        }
        return base::fail(base::ErrorCode::invalid_input, "invalid blinded values message");
    }
    case F::kLoadUtxos:
        if (from.load_utxos().has_error_msg()) {
            m_state.get(holders::loadUtxosState)
                .set(QStringLiteral("LoadUtxosStateError"), {{QStringLiteral("error"), qtext(from.load_utxos().error_msg())}});
        } else {
            m_state.get(holders::loadUtxosState).set(QStringLiteral("LoadUtxosStateData"), {}, shareMessage(from.load_utxos()));
        }
        return {};
    case F::kLoadAddresses:
        if (!from.load_addresses().error_msg().empty()) {
            m_state.get(holders::loadAddressesState)
                .set(QStringLiteral("LoadAddressesStateError"),
                     {{QStringLiteral("error"), qtext(from.load_addresses().error_msg())}});
        } else {
            m_state.get(holders::loadAddressesState)
                .set(QStringLiteral("LoadAddressesStateData"), {}, shareMessage(from.load_addresses()));
        }
        return {};
    case F::kLoadTransactions:
        if (from.load_transactions().has_error_msg()) {
            m_state.get(holders::loadTransactionsState)
                .set(QStringLiteral("LoadTransactionsStateError"),
                     {{QStringLiteral("error"), qtext(from.load_transactions().error_msg())}});
        } else {
            stub(holders::allTxsNotifier).call(QStringLiteral("updateList"), {}, shareMessage(from.load_transactions()));
            m_state.reset(holders::loadTransactionsState);
        }
        return {};
    case F::kShowTransaction:
        stub(holders::showTransactionNotifier).call(QStringLiteral("setState"), {}, shareMessage(from.show_transaction().tx()));
        return {};
    case F::kShowMessage:
        showErrorDialog(qtext(from.show_message().text()), continueText);
        return {};
    case F::kInsufficientFunds:
        stub(holders::dialogs).call(QStringLiteral("showInsufficientFunds"), {}, shareMessage(from.insufficient_funds()));
        return {};
    case F::kServerConnected:
        m_state.get(holders::serverConnection).set(true);
        stub(holders::notificationHelper).call(QStringLiteral("requestTxFromBackend"));
        return {};
    case F::kServerDisconnected:
        m_state.reset(holders::serverConnection);
        return {};
    case F::kNewBlock:
        stub(holders::newBlockNotifier).call(QStringLiteral("update"));
        return {};
    case F::kNewTx:
        stub(holders::newTxNotifier).call(QStringLiteral("update"));
        return {};
    case F::kAssetDetails: {
        const auto& details = from.asset_details();
        if (logger().enabled()) {
            logger().d(QStringLiteral("Asset details: ") + textForm(details));
        }
        QVariantMap fields{{QStringLiteral("assetId"), qtext(details.asset_id())}};
        if (details.has_stats()) {
            // 64-bit amounts as text: views never see them as doubles.
            fields.insert(QStringLiteral("issuedAmount"), QString::number(details.stats().issued_amount()));
            fields.insert(QStringLiteral("burnedAmount"), QString::number(details.stats().burned_amount()));
            fields.insert(QStringLiteral("offlineAmount"), QString::number(details.stats().offline_amount()));
            fields.insert(QStringLiteral("hasBlindedIssuances"), details.stats().has_blinded_issuances());
        }
        if (details.has_chart_url()) {
            fields.insert(QStringLiteral("chartUrl"), qtext(details.chart_url()));
        }
        stub(holders::tokenMarket).call(QStringLiteral("insertAssetDetails"), fields, shareMessage(details));
        return {};
    }
    case F::kLocalMessage:
        if (logger().enabled()) {
            logger().w(QStringLiteral("local message: ") + textForm(from.local_message()));
        }
        stub(holders::localNotifications)
            .call(QStringLiteral("showNotification"), {{QStringLiteral("title"), qtext(from.local_message().title())},
                                                       {QStringLiteral("body"), qtext(from.local_message().body())}});
        return {};
    case F::kPortfolioPrices: {
        QVariantMap prices;
        for (const auto& [asset, price] : from.portfolio_prices().prices_usd()) {
            prices.insert(qtext(asset), price);
        }
        m_state.get(holders::portfolioPrices).set(prices);
        return {};
    }
    case F::kConversionRates:
        stub(holders::conversionRates).call(QStringLiteral("setConversionRates"), {}, shareMessage(from.conversion_rates()));
        return {};
    case F::kJadePorts:
        if (from.jade_ports().ports_size() > 0) {
            m_state.get(holders::jadeDevice)
                .set(QStringLiteral("JadeDevicesStateAvailable"), {}, shareMessage(from.jade_ports()));
        } else {
            m_state.get(holders::jadeDevice).set(QStringLiteral("JadeDevicesStateUnavailable"));
        }
        return {};
    case F::kJadeUnlock: {
        const auto& unlock = from.jade_unlock();
        auto& lock = m_state.get(holders::jadeLockState);
        if (unlock.has_error_msg()) {
            lock.set(QStringLiteral("JadeLockStateError"), {{QStringLiteral("error"), qtext(unlock.error_msg())}});
        } else {
            lock.set(unlock.success() ? QStringLiteral("JadeLockStateUnlocked") : QStringLiteral("JadeLockStateLocked"));
        }
        return {};
    }
    case F::kJadeVerifyAddress:
        if (from.jade_verify_address().has_error_msg()) {
            m_state.get(holders::jadeVerifyAddressState)
                .set(QStringLiteral("JadeVerifyAddressStateError"),
                     {{QStringLiteral("error"), qtext(from.jade_verify_address().error_msg())}});
        } else {
            m_state.get(holders::jadeVerifyAddressState).set(QStringLiteral("JadeVerifyAddressStateSuccess"));
        }
        return {};
    case F::kJadeStatus: {
        auto kind = jadeStatusCase(from.jade_status().status());
        if (!kind) {
            return std::unexpected{kind.error()};
        }
        m_state.get(holders::jadeStatus).set(*kind);
        return {};
    }
    case F::kGaidStatus:
        handleGaidStatus(from.gaid_status());
        return {};
    default:
        // Market, order, quote, chart, history, signer and session events.
        return dispatchMarket(from);
    }
}

void Dispatcher::handleServerStatus(const proto::ServerStatus& status)
{
    if (logger().enabled()) {
        logger().d(QStringLiteral("Server status: ") + textForm(status));
    }
    if (status.has_min_peg_in_amount()) {
        m_state.get(holders::pegInMinimumAmount).set(status.min_peg_in_amount());
    }
    if (status.has_server_fee_percent_peg_in()) {
        m_state.get(holders::pegInServerFeePercent).set(status.server_fee_percent_peg_in());
    }
    if (status.has_min_peg_out_amount()) {
        m_state.get(holders::pegOutMinimumAmount).set(status.min_peg_out_amount());
    }
    if (status.has_server_fee_percent_peg_out()) {
        m_state.get(holders::pegOutServerFeePercent).set(status.server_fee_percent_peg_out());
    }
    stub(holders::bitcoinFeeRates).call(QStringLiteral("setState"), {}, shareMessage(status));
    stub(holders::pegRepository).call(QStringLiteral("getPegOutAmount"));
}

void Dispatcher::handleWalletLoaded()
{
    if (m_state.get(holders::configuration).showAmpOnboarding()) {
        m_state.get(holders::pageStatus).set(Status::ampRegister);
        return;
    }
    m_state.get(holders::pageStatus).set(Status::registered);
    const QString link = m_state.get(holders::universalLinkLaunch).value();
    if (!link.isEmpty()) {
        logger().d(QStringLiteral("CorvantaWallet::walletLoaded: initial uri found: ") + link);
        stub(holders::universalLink).call(QStringLiteral("handleAppUri"), {{QStringLiteral("link"), link}});
    }
}

void Dispatcher::handleLogin(const proto::From_Login& login)
{
    if (logger().enabled()) {
        logger().d(textForm(login));
    }
    Configuration& config = m_state.get(holders::configuration);
    auto& serverLogin = m_state.get(holders::serverLogin);
    if (login.has_error_msg()) {
        const std::string& error = login.error_msg();
        // These mean the stored Jade cannot be used as it is: forget it.
        if (error == "please initialize Jade first" || error == "write failed" || error == "open failed" ||
            error == "Jade error: Network type inconsistent with prior usage") {
            config.setJadeId({});
        }
        serverLogin.set(QStringLiteral("ServerLoginStateError"), {{QStringLiteral("message"), qtext(error)}});
        return;
    }
    if (!login.has_success()) {
        serverLogin.set(QStringLiteral("ServerLoginStateError"));
        return;
    }
    const auto& state = m_state.get(holders::loginState);
    const QString loginJadeId = state.fields().value(QStringLiteral("jadeId")).toString();
    if (state.kind() == QLatin1String("LoginStateLogin") && !loginJadeId.isEmpty() && config.jadeId().isEmpty()) {
        config.setJadeId(loginJadeId);
    }
    serverLogin.set(QStringLiteral("ServerLoginStateLogin"));
    m_state.get(holders::firstLaunchState).set(QStringLiteral("FirstLaunchStateTypeEmpty"));
    stub(holders::walletDescriptors)
        .call(QStringLiteral("setDescriptors"),
              {{QStringLiteral("nativeSegwitDescriptor"), qtext(login.success().native_segwit_descriptor())},
               {QStringLiteral("nestedSegwitDescriptor"), qtext(login.success().nested_segwit_descriptor())}});
}

base::Result<void> Dispatcher::handleSendResult(const proto::From_SendResult& result)
{
    m_state.get(holders::sendTxState).set(QStringLiteral("SendTxStateEmpty"));
    if (!FlavorConfig::isDesktop()) {
        m_state.get(holders::pageStatus).set(Status::assetDetails);
    }
    if (result.has_tx_item()) {
        if (FlavorConfig::isDesktop()) {
            m_wallet.showSwapTxDetails(result.tx_item());
        } else {
            m_wallet.showTxDetails(result.tx_item());
        }
    } else if (result.has_error_msg()) {
        showErrorDialog(qtext(result.error_msg()), QObject::tr("CONTINUE"));
        m_wallet.notifyListeners();
    } else {
        return base::fail(base::ErrorCode::invalid_input, "invalid send result message");
    }
    m_wallet.notifyListeners();
    return {};
}

void Dispatcher::handleGaidStatus(const proto::From_GaidStatus& status)
{
    const QString assetId = qtext(status.asset_id());
    const bool stokr = m_state.get(holders::stokrSecurities).values().contains(assetId);
    const bool rozi = m_state.get(holders::roziSecurities).values().contains(assetId);
    const bool registered = status.error().empty();
    if (stokr) {
        m_state.get(holders::stokrGaid)
            .set(registered ? QStringLiteral("StokrGaidStateRegistered") : QStringLiteral("StokrGaidStateUnregistered"));
    } else if (rozi) {
        m_state.get(holders::roziGaid)
            .set(registered ? QStringLiteral("RoziGaidStateRegistered") : QStringLiteral("RoziGaidStateUnregistered"));
    }
}

}  // namespace corvanta::app
