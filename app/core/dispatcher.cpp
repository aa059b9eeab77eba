// Routing of the wallet, account, peg, PIN and Jade events.
#include "app/core/dispatcher.h"

#include "app/connect/link_handler.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/explorer.h"
#include "app/core/library_errors.h"
#include "app/core/options.h"
#include "app/logger/logger.h"

#include <QByteArray>

namespace corvanta::app {

// The trading state gets its services during construction, so they are in place before the first
// event can be dispatched. Both arguments are kept as references and must outlive the dispatcher.
Dispatcher::Dispatcher(AppState& state, CorvantaWallet& wallet)
    : m_state{state}, m_wallet{wallet}
{
    installTradingServices();
}

base::Result<void> Dispatcher::dispatch(const proto::From& from)
{
    // An empty message is rejected before the range test below. Its case value is 0, so it would
    // otherwise run through both switches and fail there as an internal error instead of as
    // invalid input.
    if (from.msg_case() == proto::From::MSG_NOT_SET) {
        return base::fail(base::ErrorCode::invalid_input, "invalid message: " + textForm(from).toStdString());
    }
    // Protobuf case values are the field numbers, so this compares positions in the `From`
    // message. Variants numbered from `kMarketList` upwards skip the wallet switch. A wallet event
    // given such a number would never reach its case below and would end as "no handler"; a
    // lower-numbered market event still arrives through the default branch.
    if (from.msg_case() >= proto::From::kMarketList) {
        return dispatchMarket(from);
    }
    return dispatchWallet(from);
}

// Most cases hand the payload to one holder and report success. A failure comes from a payload
// that cannot be interpreted or from a holder whose own result is returned. Nothing is rolled
// back, so checks that can reject a message belong before the first state change.
base::Result<void> Dispatcher::dispatchWallet(const proto::From& from)
{
    using F = proto::From;
    const QString continueText = QObject::tr("CONTINUE");
    switch (from.msg_case()) {
    case F::kUpdatedTxs:
        m_state.transactions().update(from.updated_txs());
        return {};
    case F::kUpdatedPegs: {
        m_state.pegs().updatePegs(from.updated_pegs());
        const auto& items = from.updated_pegs().items();
        // Pegs also appear among the transactions, so the same items go to both holders. Updating
        // just one of them would let the two views drift apart.
        m_state.transactions().upsertPegs(std::vector<proto::TransItem>{items.begin(), items.end()});
        return {};
    }
    case F::kNewAsset: {
        const std::string& icon = from.new_asset().icon();
        // Decoding is only a check here: the bytes are dropped and the wallet receives the
        // original message. With the abort flag a single invalid character fails the decoding, so
        // the asset is refused whole instead of being added with a damaged icon.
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
        m_state.balances().updateBalances(from.balance_update());
        // Balances are stored first, so listeners that read them on this notification find the new
        // values.
        m_wallet.notifyListeners();
        return {};
    case F::kServerStatus:
        handleServerStatus(from.server_status());
        return {};
    case F::kPriceUpdate:
        // The text form is built only when logging is on, which spares the formatting work for
        // frequent events. A price update changes no state here.
        if (logger().enabled()) {
            logger().d(QStringLiteral("from.priceupdate: ") + textForm(from.price_update()));
        }
        return {};
    case F::kWalletLoaded:
        handleWalletLoaded();
        return {};
    case F::kRegisterAmp:
        m_wallet.processRegisterAmpResult(from.register_amp());
        return {};
    case F::kAmpAssets: {
        QStringList ids;
        for (const auto& id : from.amp_assets().assets()) {
            ids.append(qtext(id));
        }
        m_state.assets().insertAmpAssets(ids);
        return {};
    }
    case F::kEncryptPin:
        // The encrypted data is not secret by itself; the set-up stores it.
        m_state.pin().onEncryptPinReply(from.encrypt_pin());
        return {};
    case F::kDecryptPin: {
        const auto& pin = from.decrypt_pin();
        // On an error the PIN state gets the reply with an empty phrase, and the wallet's phrase
        // is left untouched.
        if (pin.has_error()) {
            m_state.pin().onDecryptPinReply(pin, {});
            return {};
        }
        // The phrase goes into the wallet's memory (a wiping buffer) before the PIN
        // state learns that the PIN worked; the message's copy is wiped after dispatch.
        base::SecretBytes phrase{std::string_view{pin.mnemonic()}};
        // The wallet receives its own copy, and the original is then moved into the PIN state. The
        // clone has to come before the move, because `phrase` must not be read afterwards.
        m_wallet.setMnemonic(phrase.clone());
        m_state.pin().onDecryptPinReply(pin, std::move(phrase));
        return {};
    }
    case F::kRemovedTxs:
        m_state.transactions().remove(from.removed_txs());
        return {};
    case F::kEnvSettings: {
        const auto& env = from.env_settings();
        m_state.assets().setSpecialAssetIds(qtext(env.policy_asset_id()), qtext(env.usdt_asset_id()),
                                            qtext(env.eurx_asset_id()));
        // The default regular account is keyed by the policy asset id, so it can only be created
        // once this message has delivered that id.
        m_state.assets().addDefaultAccounts({{Assets::Account::Reg, qtext(env.policy_asset_id())}});
        return {};
    }
    case F::kSyncComplete:
        m_state.client().setSyncComplete(true);
        return {};
    case F::kSubscribedValue:
        if (logger().enabled()) {
            logger().d(QStringLiteral("Subscribed value: ") + textForm(from.subscribed_value()));
        }
        m_state.pegs().setSubscribedValue(from.subscribed_value());
        return {};
    case F::kLogout:
        // The phrase, the PIN data of the last unlock and the login request go with it.
        m_wallet.cleanupConnectionStates();
        m_state.pageStatus().set(Status::NoWallet);
        return {};
    case F::kLogin:
        handleLogin(from.login());
        return {};
    case F::kPeginWaitTx:
        // Addresses are stored before the page changes, so the waiting page can show them as soon
        // as it opens. On desktop the page status stays as it is.
        m_state.pegs().setPegAddresses(qtext(from.pegin_wait_tx().peg_addr()), qtext(from.pegin_wait_tx().recv_addr()));
        m_state.pegs().resetSwapState();
        if (!FlavorConfig::isDesktop()) {
            m_state.pageStatus().set(Status::SwapWaitPegTx);
        }
        return {};
    case F::kSwapSucceed:
        // The details are shown first and the swap state is cleared afterwards, so the next swap
        // starts without the amounts of this one.
        m_wallet.showSwapTxDetails(from.swap_succeed());
        m_state.pegs().swapReset();
        m_state.pegs().clearSwapAmounts();
        return {};
    case F::kSwapFailed:
        logger().w(QStringLiteral("Swap failed: ") + qtext(from.swap_failed()));
        // The error is kept in two places: the swap state holds it for the page, and the dialog
        // shows it at once. Listeners are notified in between, when the stored error is already
        // readable.
        m_state.pegs().setSwapNetworkError(qtext(from.swap_failed()));
        m_wallet.notifyListeners();
        m_state.dialogs().showErrorDialog(qtext(from.swap_failed()));
        return {};
    case F::kPegOutAmount:
        // The holder's result is returned as it is, so an amount it cannot process fails the whole
        // dispatch.
        return m_state.pegs().onPegOutAmountReceived(from.peg_out_amount());
    case F::kPegEdit:
        if (from.peg_edit().success()) {
            m_state.pegs().setPegOutEditResult(Pegs::EditResult::Success);
        } else {
            m_state.pegs().setPegOutEditResult(Pegs::EditResult::Error, qtext(from.peg_edit().error_msg()));
        }
        return {};
    case F::kRecvAddress:
        m_state.payments().setReceiveAddress(accountOf(from.recv_address().account()),
                                             qtext(from.recv_address().addr().addr()));
        return {};
    case F::kCreateTxResult: {
        const auto& result = from.create_tx_result();
        // A created transaction wins over an error text. A reply with neither is refused, because
        // treating it as success would leave the payment state without any outcome.
        if (result.has_created_tx()) {
            m_state.payments().setCreated(result.created_tx());
            return {};
        }
        if (result.has_error_msg()) {
            logger().e(QStringLiteral("From_CreateTxResult_Result.errorMsg: ") + qtext(result.error_msg()));
            m_state.payments().setCreateError(qtext(result.error_msg()));
            return {};
        }
        return base::fail(base::ErrorCode::invalid_input, "invalid send result message");
    }
    case F::kSendResult:
        return handleSendResult(from.send_result());
    case F::kBlindedValues: {
        const auto& values = from.blinded_values();
        if (values.has_blinded_values()) {
            const bool testnet = m_state.configuration().isTestnet();
            const QString txid = qtext(values.txid());
            // The link is published under its transaction id, and the failure signal below carries
            // the same id. A receiver can therefore match the answer to its own request when
            // several are under way.
            m_state.client().publishExplorerLink(
                txid, generateTxidUrl(txid, true, testnet, qtext(values.blinded_values())));
            return {};
        }
        if (values.has_error_msg()) {
            emit m_state.client().explorerLinkFailed(qtext(values.txid()));
            m_state.dialogs().showErrorDialog(qtext(values.error_msg()), continueText);
            return {};
        }
        return base::fail(base::ErrorCode::invalid_input, "invalid blinded values message");
    }
    case F::kLoadUtxos:
        m_state.payments().setUtxos(from.load_utxos());
        return {};
    case F::kLoadAddresses:
        m_state.payments().setAddresses(from.load_addresses());
        // One answer serves two holders: the payments keep the address list, and the pegs are told
        // that addresses have arrived. Removing either call would starve the other feature without
        // an error.
        m_state.pegs().addressesAnswered(from.load_addresses());
        return {};
    case F::kLoadTransactions:
        m_state.transactions().loadAnswered(from.load_transactions());
        return {};
    case F::kShowTransaction:
        m_state.transactions().showTransaction(from.show_transaction().tx());
        return {};
    case F::kShowMessage:
        m_state.dialogs().showErrorDialog(qtext(from.show_message().text()), continueText);
        return {};
    case F::kInsufficientFunds:
        m_state.dialogs().showInsufficientFunds(from.insufficient_funds());
        return {};
    case F::kServerConnected:
        // The connection flag is set before the notifications ask the backend for transactions, so
        // code reached by that request already sees the server as connected.
        m_state.client().setServerConnected(true);
        m_state.notifications().requestTxFromBackend();
        return {};
    case F::kServerDisconnected:
        m_state.client().setServerConnected(false);
        return {};
    case F::kNewBlock:
        m_state.transactions().newBlock();
        return {};
    case F::kNewTx:
        m_state.transactions().newTx();
        return {};
    case F::kAssetDetails:
        if (logger().enabled()) {
            logger().d(QStringLiteral("Asset details: ") + textForm(from.asset_details()));
        }
        m_state.markets().insertAssetDetails(from.asset_details());
        return {};
    case F::kLocalMessage:
        if (logger().enabled()) {
            logger().w(QStringLiteral("local message: ") + textForm(from.local_message()));
        }
        m_state.notifications().showNotification(qtext(from.local_message().title()),
                                                 qtext(from.local_message().body()));
        return {};
    case F::kPortfolioPrices:
        m_state.balances().setPortfolioPrices(from.portfolio_prices());
        return {};
    case F::kConversionRates:
        m_state.balances().setConversionRates(from.conversion_rates());
        return {};
    case F::kJadePorts:
        m_state.jade().setPorts(from.jade_ports());
        return {};
    case F::kJadeUnlock: {
        const auto& unlock = from.jade_unlock();
        // An error text takes priority over the flag. Without one, `success` false means the
        // device is still locked, which is an ordinary state and not an error.
        if (unlock.has_error_msg()) {
            m_state.jade().setLockState(Jade::LockState::Error, qtext(unlock.error_msg()));
        } else {
            m_state.jade().setLockState(unlock.success() ? Jade::LockState::Unlocked : Jade::LockState::Locked);
        }
        return {};
    }
    case F::kJadeVerifyAddress:
        if (from.jade_verify_address().has_error_msg()) {
            m_state.jade().setVerifyAddress(Jade::VerifyAddress::Error, qtext(from.jade_verify_address().error_msg()));
        } else if (from.jade_verify_address().success()) {
            m_state.jade().setVerifyAddress(Jade::VerifyAddress::Success);
        } else {
            // Not confirmed, even without a reason: never shown as verified.
            m_state.jade().setVerifyAddress(Jade::VerifyAddress::Error);
        }
        return {};
    case F::kJadeStatus: {
        // An unknown status is refused and the previous one stays in place. The error carries the
        // raw number, for example "unknown status 42", since there is no name to print.
        const auto status = Jade::statusOf(from.jade_status().status());
        if (!status) {
            return base::fail(base::ErrorCode::invalid_input,
                              "JadeStatusException: unknown status " +
                                  std::to_string(static_cast<int>(from.jade_status().status())));
        }
        m_state.jade().setStatus(*status);
        return {};
    }
    case F::kGaidStatus:
        handleGaidStatus(from.gaid_status());
        return {};
    // Every variant without a case above lands here, including market events numbered below
    // `kMarketList`. The market switch never calls back into this one, so an unhandled variant
    // ends there with an error and cannot loop.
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
    m_state.pegs().setLimits(status);
    m_state.pegs().setBitcoinFeeRates(status);
    // The peg-out amount is refreshed last, after the new limits and fee rates are stored. Moved
    // up, it would work with the values of the previous status.
    m_state.pegs().refreshPegOutAmount();
}

void Dispatcher::handleWalletLoaded()
{
    // Onboarding returns before the stored link is taken, so the link stays stored and a later
    // wallet-loaded event can still handle it.
    if (m_state.configuration().showAmpOnboarding()) {
        m_state.pageStatus().set(Status::AmpRegister);
        return;
    }
    m_state.pageStatus().set(Status::Registered);
    // A link that arrived before the login is handled now, once: a later walletLoaded
    // of the same run does not repeat it.
    const QString link = m_state.links().takeStoredLink();
    if (link.isEmpty()) {
        return;
    }
    logger().d(QStringLiteral("CorvantaWallet::walletLoaded: stored link found"));
    if (m_storedLinkHandler) {
        m_storedLinkHandler(link);
        return;
    }
    LinkHandler handler{m_state, [this](const proto::To& to) { return m_wallet.sendMsg(to); }};
    m_state.links().setResult(handler.handleAppUrlStr(link));
}

// An error text is handled first, then a reply that has neither error nor success, and only then
// the success. The two failure paths leave the stored descriptors and the first-launch state
// alone.
void Dispatcher::handleLogin(const proto::From_Login& login)
{
    if (logger().enabled()) {
        // The descriptors are not for the log: only whether the login worked.
        logger().d(login.has_success() ? QStringLiteral("From_Login(success)") : textForm(login));
    }
    Configuration& config = m_state.configuration();
    Login& state = m_state.login();
    if (login.has_error_msg()) {
        // Either sign is enough: the saved configuration already names a Jade wallet, or this
        // attempt was started with a Jade id. A first login with a device has only the second, and
        // its errors must still be sorted as Jade errors.
        const bool jadeLogin = config.isJadeWallet() || !state.loginJadeId().isEmpty();
        switch (loginErrorKind(login.error_msg(), jadeLogin)) {
        case LoginErrorKind::jadeUnusable:
            // The saved id is dropped only for this kind of error, so the program does not stay
            // tied to a device it cannot use. After a plain Jade failure the id remains and the
            // login can be tried again.
            config.setJadeId({});
            state.setServerLoginError(Login::LoginError::JadeUnusable, qtext(login.error_msg()));
            break;
        case LoginErrorKind::jadeFailed:
            state.setServerLoginError(Login::LoginError::JadeFailed, qtext(login.error_msg()));
            break;
        case LoginErrorKind::other:
            state.setServerLoginError(Login::LoginError::Other, qtext(login.error_msg()));
            break;
        }
        return;
    }
    if (!login.has_success()) {
        state.setServerLoginError(Login::LoginError::Other, {});
        return;
    }
    // The device id is saved only after a successful login, only for a login request, and only
    // when none is saved yet. With "A" saved and a login through "B", the configuration keeps "A".
    if (state.loginState() == Login::LoginRequest::Login && !state.loginJadeId().isEmpty() &&
        config.jadeId().isEmpty()) {
        config.setJadeId(state.loginJadeId());
    }
    state.setServerLogin(Login::ServerLogin::Login);
    state.setFirstLaunch(Login::FirstLaunch::Empty);
    // Each descriptor is placed in its own secret buffer, and from here on the login state holds
    // them. `DescriptorCopy` reads them there and refuses to copy until they exist.
    state.setDescriptors(base::SecretBytes{std::string_view{login.success().native_segwit_descriptor()}},
                         base::SecretBytes{std::string_view{login.success().nested_segwit_descriptor()}});
}

base::Result<void> Dispatcher::handleSendResult(const proto::From_SendResult& result)
{
    // The sending state is cleared whatever the outcome, including the invalid message below, so
    // the send page is not left waiting.
    m_state.payments().setSendTxState(Payments::SendTxState::Empty);
    if (!FlavorConfig::isDesktop()) {
        // Outside desktop the page moves to the asset before the details open, so closing them
        // leaves the user there and not on the send page. This happens for a failed send too.
        m_state.pageStatus().set(Status::AssetDetails);
    }
    if (result.has_tx_item()) {
        if (FlavorConfig::isDesktop()) {
            m_wallet.showSwapTxDetails(result.tx_item());
        } else {
            m_wallet.showTxDetails(result.tx_item());
        }
    } else if (result.has_error_msg()) {
        m_state.dialogs().showErrorDialog(qtext(result.error_msg()), QObject::tr("CONTINUE"));
        m_wallet.notifyListeners();
    } else {
        return base::fail(base::ErrorCode::invalid_input, "invalid send result message");
    }
    m_wallet.notifyListeners();
    return {};
}

// The reply names only an asset, so the two lists decide which registration it belongs to. The
// first list wins if an asset is in both, and an asset in neither changes nothing.
void Dispatcher::handleGaidStatus(const proto::From_GaidStatus& status)
{
    const QString assetId = qtext(status.asset_id());
    const bool stokr = m_state.amp().stokrSecurities().contains(assetId);
    const bool rozi = m_state.amp().roziSecurities().contains(assetId);
    // There is no separate success flag: an empty error text means registered, and any text means
    // unregistered.
    const auto gaid = status.error().empty() ? Amp::GaidState::Registered : Amp::GaidState::Unregistered;
    if (stokr) {
        m_state.amp().setStokrGaid(gaid);
    } else if (rozi) {
        m_state.amp().setRoziGaid(gaid);
    }
}

}  // namespace corvanta::app
