// Routing of the market, order, quote, chart, history, signer and session events.
#include "app/core/corvanta_wallet.h"
#include "app/core/dispatcher.h"
#include "app/logger/logger.h"

namespace corvanta::app {

base::Result<void> Dispatcher::dispatchMarket(const proto::From& from)
{
    using F = proto::From;
    switch (from.msg_case()) {
    case F::kMarketList:
        stub(holders::markets).call(QStringLiteral("setState"), {}, shareMessage(from.market_list()));
        return {};
    case F::kMarketAdded:
        stub(holders::markets).call(QStringLiteral("addMarketInfo"), {}, shareMessage(from.market_added()));
        return {};
    case F::kMarketRemoved:
        stub(holders::markets).call(QStringLiteral("removeAssetPair"), {}, shareMessage(from.market_removed()));
        return {};
    case F::kPublicOrders:
        stub(holders::marketPublicOrders).call(QStringLiteral("setOrders"), {}, shareMessage(from.public_orders()));
        return {};
    case F::kPublicOrderCreated:
        stub(holders::marketPublicOrders)
            .call(QStringLiteral("orderCreated"), {}, shareMessage(from.public_order_created()));
        return {};
    case F::kPublicOrderRemoved:
        stub(holders::marketPublicOrders)
            .call(QStringLiteral("removeOrder"), {}, shareMessage(from.public_order_removed()));
        return {};
    case F::kMarketPrice:
        if (logger().enabled()) {
            logger().d(textForm(from.market_price()));
        }
        stub(holders::marketPrice).call(QStringLiteral("setState"), {}, shareMessage(from.market_price()));
        return {};
    case F::kMinMarketAmounts:
        stub(holders::marketMinimalAmounts).call(QStringLiteral("setState"), {}, shareMessage(from.min_market_amounts()));
        return {};
    case F::kOwnOrders:
        stub(holders::marketOwnOrders).call(QStringLiteral("setState"), {}, shareMessage(from.own_orders()));
        return {};
    case F::kOwnOrderCreated:
        stub(holders::marketOwnOrders).call(QStringLiteral("orderCreated"), {}, shareMessage(from.own_order_created()));
        return {};
    case F::kOwnOrderRemoved:
        stub(holders::marketOwnOrders).call(QStringLiteral("removeOrder"), {}, shareMessage(from.own_order_removed()));
        return {};
    case F::kOrderSubmit:
        stub(holders::orderSubmit).call(QStringLiteral("setState"), {}, shareMessage(from.order_submit()));
        return {};
    case F::kOrderEdit:
        if (!from.order_edit().success()) {
            m_state.get(holders::marketEditOrderError).set(qtext(from.order_edit().error_msg()));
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
        stub(holders::quoteEvent).call(QStringLiteral("setQuote"), {}, shareMessage(from.quote()));
        return {};
    case F::kAcceptQuote:
        stub(holders::acceptQuote).call(QStringLiteral("setState"), {}, shareMessage(from.accept_quote()));
        return {};
    case F::kStartOrder:
        handleStartOrder(from.start_order());
        return {};
    case F::kChartsSubscribe:
        stub(holders::charts).call(QStringLiteral("setChartsData"), {}, shareMessage(from.charts_subscribe()));
        return {};
    case F::kChartsUpdate:
        stub(holders::charts).call(QStringLiteral("updateChartsData"), {}, shareMessage(from.charts_update()));
        return {};
    case F::kLoadHistory:
        m_state.get(holders::marketHistoryTotal).set(from.load_history().total());
        stub(holders::marketHistoryOrder).call(QStringLiteral("loadHistory"), {}, shareMessage(from.load_history()));
        return {};
    case F::kHistoryUpdated:
        stub(holders::marketHistoryOrder).call(QStringLiteral("historyUpdated"), {}, shareMessage(from.history_updated()));
        return {};
    case F::kSignerRequest:
        handleSignerRequest(from.signer_request());
        return {};
    case F::kSignerReturn:
        return {};
    case F::kSignerCancel:
        stub(holders::notifications)
            .call(QStringLiteral("cancelNotification"), {{QStringLiteral("reqId"), qtext(from.signer_cancel().req_id())}});
        return {};
    case F::kSessionList: {
        std::vector<std::pair<QString, MessagePtr>> entries;
        for (const auto& session : from.session_list().sessions()) {
            entries.emplace_back(qtext(session.session_id()), shareMessage(session));
        }
        m_state.get(holders::sessions).replaceAll(std::move(entries));
        return {};
    }
    case F::kSessionAdded: {
        auto& sessions = m_state.get(holders::sessions);
        const QString id = qtext(from.session_added().session().session_id());
        if (!sessions.contains(id)) {
            sessions.insert(id, shareMessage(from.session_added().session()));
        }
        return {};
    }
    case F::kSessionRemoved:
        handleSessionRemoved(from.session_removed());
        return {};
    default:
        return base::fail(base::ErrorCode::internal,
                          "no handler for " + whichMsg(from).toStdString());
    }
}

void Dispatcher::handleStartOrder(const proto::From_StartOrder& order)
{
    if (logger().enabled()) {
        logger().d(QStringLiteral("Start order: ") + textForm(order));
    }
    m_state.reset(holders::previewOrderQuoteSuccess);
    m_state.reset(holders::marketStartOrder);
    stub(holders::marketStartOrder).call(QStringLiteral("setState"), {}, shareMessage(order));
    if (order.has_success() || !order.has_error()) {
        return;
    }
    if (logger().enabled()) {
        logger().w(QStringLiteral("Start order error: ") + textForm(order));
    }
    stub(holders::marketStartOrderError)
        .call(QStringLiteral("setState"), {{QStringLiteral("error"), qtext(order.error())},
                                           // 64-bit id as text, never a QML number
                                           {QStringLiteral("orderId"), QString::number(order.order_id())}});
}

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
        const auto& sessions = m_state.get(holders::sessions);
        bool known = false;
        for (const auto& [id, message] : sessions.entries()) {
            const auto* session = dynamic_cast<const proto::Session*>(message.get());
            if (session != nullptr && qtext(session->domain()) == origin) {
                known = true;
                break;
            }
        }
        if (!known) {
            logger().w(QStringLiteral("Ignoring signer request: origin \"") + origin +
                       QStringLiteral("\" has no matching session"));
            return;
        }
        if (m_state.get(holders::autosignDomains).values().contains(origin)) {
            const std::optional<QString> reason = m_autosignCheck(request.sign());
            if (!reason) {
                proto::To to;
                to.mutable_signer_response()->set_req_id(request.req_id());
                to.mutable_signer_response()->set_accept(true);
                if (auto sent = m_wallet.sendMsg(to); !sent) {
                    logger().e(QString::fromStdString(sent.error().text()));
                }
                return;
            }
            logger().w(QStringLiteral("Autosign fallthrough: ") + *reason);
        }
    }
    stub(holders::notifications).call(QStringLiteral("addNotification"), {}, shareMessage(request));
}

void Dispatcher::handleSessionRemoved(const proto::From_SessionRemoved& removed)
{
    const QString id = qtext(removed.session_id());
    auto& sessions = m_state.get(holders::sessions);
    const auto* session = sessions.valueAs<proto::Session>(id);
    if (session == nullptr) {
        logger().w(QStringLiteral("Autosign cleanup skipped: session ") + id +
                   QStringLiteral(" not found in provider state"));
    } else {
        auto& domains = m_state.get(holders::autosignDomains);
        QStringList values = domains.values();
        values.removeAll(qtext(session->domain()));
        domains.set(values);
    }
    sessions.remove(id);
}

}  // namespace corvanta::app
