/*
 * Ties a repeating timer to the client's initialized state: each change of it runs restart, which
 * replaces the timer and sends both requests at once if a client runs.
 */
#include "app/core/rates_loop.h"

#include "app/logger/logger.h"

namespace corvanta::app {

RatesLoop::RatesLoop(CorvantaWallet& wallet, Clock& clock, QObject* parent)
    : QObject{parent}, m_wallet{wallet}, m_clock{clock}
{
    connect(&wallet.state().client(), &ClientState::initializedChanged, this, &RatesLoop::restart);
    // The signal tells only of changes, so a client that already runs needs this call.
    restart();
}

RatesLoop::~RatesLoop() = default;

void RatesLoop::restart()
{
    m_timer.reset();
    if (!m_wallet.state().client().initialized()) {
        return;
    }
    m_timer = m_clock.repeat(INTERVAL, [this] { sendRequests(); });
    sendRequests();
}

void RatesLoop::sendRequests()
{
    proto::To prices;
    prices.mutable_portfolio_prices();
    // A refused prices request does not hold back the rates request below.
    if (auto sent = m_wallet.sendMsg(prices); !sent) {
        logger().e(QStringLiteral("portfolio prices request failed: ") + QString::fromStdString(sent.error().text()));
    }
    proto::To rates;
    rates.mutable_conversion_rates();
    if (auto sent = m_wallet.sendMsg(rates); !sent) {
        logger().e(QStringLiteral("conversion rates request failed: ") + QString::fromStdString(sent.error().text()));
    }
}

}  // namespace corvanta::app
