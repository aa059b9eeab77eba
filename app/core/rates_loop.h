#pragma once
// The fiat values' request loop: while a client runs, `To.portfolioPrices` and
// `To.conversionRates` go out at once and then every 10 seconds; with no client nothing
// is sent and no tick runs. A client start (or stop) begins the loop anew, so a new
// client gets its first request at once. A refused send is logged; the next tick tries
// again. Start-up owns one for the run (the root view's listeners of both layouts).

#include "app/core/corvanta_wallet.h"
#include "app/platform/clock.h"

#include <QObject>

#include <memory>

namespace corvanta::app {

class RatesLoop : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds INTERVAL{10'000};

    RatesLoop(CorvantaWallet& wallet, Clock& clock, QObject* parent = nullptr);
    ~RatesLoop() override;

private:
    void restart();
    void sendRequests();

    CorvantaWallet& m_wallet;
    Clock& m_clock;
    std::unique_ptr<Timer> m_timer;
};

}  // namespace corvanta::app
