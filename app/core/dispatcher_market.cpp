// Routing of the market, order, quote, chart, history, signer and session events, and
// the outside services the trading state uses.
#include "app/connect/autosign.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/logger/logger.h"

namespace corvanta::app {

// The callbacks capture the wallet pointer and not the dispatcher, so they do not depend on this
// object staying alive. They stay in the trading state, so the wallet must exist whenever one of
// them is called.
void Dispatcher::installTradingServices()
{
    TradingContext& trading = m_state.trading();
    CorvantaWallet* wallet = &m_wallet;
    trading.setSender([wallet](const proto::To& message) { return wallet->sendMsg(message); });
    // An unset flavor counts as desktop. `isSet` is asked first, so `isDesktop` is only called
    // once a flavor exists.
    trading.setDesktopFlag([] { return !FlavorConfig::isSet() || FlavorConfig::isDesktop(); });
    trading.setAddressCheck([wallet](const QString& address, trading::AddrType type) {
        const quint64 client = wallet->state().client().handle();
        // Handle 0 means there is no client to ask, so every address counts as invalid until one
        // is running.
        if (client == 0) {
            return false;
        }
        const auto valid = wallet->library().checkAddr(
            client, address, type == trading::AddrType::bitcoin ? AddressKind::bitcoin : AddressKind::liquid);
        // Two layers are folded into one answer: the check has to succeed and its value has to be
        // true. A failed library call therefore reads as "not valid", never as valid.
        return valid && *valid;
    });
}

// Control arrives either directly by field number or from the wallet switch's default branch. This
// is the last stop, so a variant without a case here is reported as an error.
base::Result<void> Dispatcher::dispatchMarket(const proto::From& from)
{
    using F = proto::From;
    switch (from.msg_case()) {
    case F::kMarketList:
        m_state.markets().setMarkets(from.market_list());
        return {};
    case F::kMarketAdded:
        m_state.markets().addMarketInfo(from.market_added());
        return {};
    case F::kMarketRemoved:
        m_state.markets().removeAssetPair(from.market_removed());
        return {};
    case F::kPublicOrders:
        m_state.orders().setPublicOrders(from.public_orders());
        return {};
    case F::kPublicOrderCreated:
        m_state.orders().publicOrderCreated(from.public_order_created());
        return {};
    case F::kPublicOrderRemoved:
        m_state.orders().removePublicOrder(from.public_order_removed());
        return {};
    case F::kMarketPrice:
        if (logger().enabled()) {
            logger().d(textForm(from.market_price()));
        }
        m_state.markets().setMarketPrice(from.market_price());
        return {};
    case F::kMinMarketAmounts:
        m_state.markets().setMinimalAmounts(from.min_market_amounts());
        return {};
    case F::kOwnOrders:
        m_state.orders().setOwnOrders(from.own_orders());
        return {};
    case F::kOwnOrderCreated:
        m_state.orders().ownOrderCreated(from.own_order_created());
        return {};
    case F::kOwnOrderRemoved:
        m_state.orders().removeOwnOrder(from.own_order_removed());
        return {};
    case F::kOrderSubmit:
        m_state.orderEntry().setOrderSubmit(from.order_submit());
        return {};
    case F::kOrderEdit:
        // Only a refusal needs handling. A successful edit changes nothing in this place.
        if (!from.order_edit().success()) {
            m_state.orders().setEditOrderError(qtext(from.order_edit().error_msg()));
        }
        return {};
    case F::kOrderCancel:
        if (logger().enabled()) {
            logger().w(QStringLiteral("OrderCancel: ") + textForm(from.order_cancel()));
        }
        return {};
    case F::kQuote:
        if (logger().enabled()) {
            logger().d(QStringLiteral("From_Quote: ") + textForm(from.quote()));
        }
        m_state.quotes().setQuote(from.quote());
        return {};
    case F::kAcceptQuote:
        m_state.quotes().setAcceptResult(from.accept_quote());
        return {};
    case F::kStartOrder:
        handleStartOrder(from.start_order());
        return {};
    case F::kChartsSubscribe:
        // Both chart cases pass on the holder's own result, so data it rejects makes the dispatch
        // fail. Returning an empty result here would hide that.
        return m_state.markets().setChartsData(from.charts_subscribe());
    case F::kChartsUpdate:
        return m_state.markets().updateChartsData(from.charts_update());
    case F::kLoadHistory:
        // The total is set before the entries are loaded, so code that reacts to the new entries
        // already sees the matching total.
        m_state.orders().setHistoryTotal(from.load_history().total());
        m_state.orders().loadHistory(from.load_history());
        return {};
    case F::kHistoryUpdated:
        m_state.orders().historyUpdated(from.history_updated());
        return {};
    case F::kSignerRequest:
        handleSignerRequest(from.signer_request());
        return {};
    // Accepted without any action. The case is still needed, because without it the event would
    // fall to the default and be reported as an error.
    case F::kSignerReturn:
        return {};
    case F::kSignerCancel:
        m_state.notifications().cancelNotification(qtext(from.signer_cancel().req_id()));
        return {};
    case F::kSessionList:
        m_state.sessions().replaceSessions(from.session_list());
        return {};
    case F::kSessionAdded:
        m_state.sessions().addSession(from.session_added().session());
        return {};
    case F::kSessionRemoved:
        handleSessionRemoved(from.session_removed());
        return {};
    default:
        return base::fail(base::ErrorCode::internal, "no handler for " + whichMsg(from).toStdString());
    }
}

void Dispatcher::handleStartOrder(const proto::From_StartOrder& order)
{
    if (logger().enabled()) {
        logger().d(QStringLiteral("Start order: ") + textForm(order));
    }
    m_state.quotes().cleanupAfterDialog();
    // Leftovers of the previous order are cleared before the new one is stored. Run after
    // `setStartOrder`, the reset would wipe the order that has just arrived.
    m_state.orders().resetStartOrder();
    m_state.orders().setStartOrder(order);
    // Only an order with an error and no success goes on to the error state. One with neither is
    // left as stored above.
    if (order.has_success() || !order.has_error()) {
        return;
    }
    if (logger().enabled()) {
        logger().w(QStringLiteral("Start order error: ") + textForm(order));
    }
    m_state.orders().setStartOrderError(qtext(order.error()), order.order_id());
}

// A connect request goes straight to a notification for the user. A sign request must come from an
// origin with a session, and it is accepted without asking only if that origin has auto-sign and
// the check finds no objection. A request that is neither is ignored.
void Dispatcher::handleSignerRequest(const proto::From_SignerRequest& request)
{
    if (logger().enabled()) {
        logger().d(QStringLiteral("[CorvantaWallet][_handleSignerRequest]: ") + textForm(request));
    }
    if (!request.has_connect()) {
        if (!request.has_sign()) {
            return;
        }
        const QString origin = qtext(request.origin());
        // The session test comes before auto-sign and before the notification, so a site that
        // never connected can neither get a signature nor bring up a prompt.
        if (!m_state.sessions().hasDomain(origin)) {
            logger().w(QStringLiteral("Ignoring signer request: origin \"") + origin +
                       QStringLiteral("\" has no matching session"));
            return;
        }
        if (m_state.sessions().autosignForOrigin(origin)) {
            const Balances& balances = m_state.balances();
            // The result is a reason not to sign automatically, so an empty one means yes. Prices
            // are looked up through the callback at the time of the check, from the current
            // balances.
            const std::optional<AutosignFallthrough> reason =
                checkAutosign(request.sign(), m_state.assets(), m_state.assets().liquidAssetId(),
                              [&balances](const QString& assetId) { return balances.portfolioPriceUsd(assetId); });
            if (!reason) {
                proto::To to;
                to.mutable_signer_response()->set_req_id(request.req_id());
                to.mutable_signer_response()->set_accept(true);
                if (auto sent = m_wallet.sendMsg(to); !sent) {
                    logger().e(QString::fromStdString(sent.error().text()));
                }
                return;
            }
            // An objection does not refuse the request. It is logged, and control continues to the
            // notification, where the user decides.
            logger().w(QStringLiteral("Autosign fallthrough: ") + autosignFallthroughText(*reason));
        }
    }
    m_state.notifications().addNotification(request);
}

void Dispatcher::handleSessionRemoved(const proto::From_SessionRemoved& removed)
{
    const QString id = qtext(removed.session_id());
    Sessions& sessions = m_state.sessions();
    const proto::Session* session = sessions.sessions().find(id);
    // An unknown id only causes a warning. The removal below runs in either case.
    if (session == nullptr) {
        logger().w(QStringLiteral("Autosign cleanup skipped: session ") + id +
                   QStringLiteral(" not found in provider state"));
    }
    // The session's auto-sign grant goes with it.
    sessions.removeSession(id);
}

}  // namespace corvanta::app
