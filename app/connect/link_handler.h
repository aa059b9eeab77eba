#pragma once
// The one handler of incoming links: what a link is (by scheme, host and exact path)
// and what it does. Wallet-connect links ("/login/" and "/sign/" on the product's web
// host, and every link of the "pendrel" scheme) go to the library unchanged; swap,
// send and app-to-app links are the program's own.

#include "app/messages/message_glue.h"
#include "app/state/app_state.h"

#include "base/error.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace corvanta::app {

/// The product's web host ("corvanta.app" unless the build or CORVANTA_WEB_HOST names
/// another).
[[nodiscard]] QString productWebHost();

/// UI thread. Results are returned, not stored: the callers set `Links`' result.
class LinkHandler {
public:
    using Sender = std::function<base::Result<void>(const proto::To&)>;

    LinkHandler(AppState& state, Sender send);

    /// Classifies `text` and runs its handler. `handleTolvane` false checks a
    /// wallet-connect link without sending it (the import dialog while the user types).
    Links::LinkResult handleAppUrlStr(const QString& text, bool handleTolvane = true);
    /// What `text` is, with no effect at all: nothing is sent and no payment or page is
    /// set (a field that checks the text while the user types).
    Links::LinkResult checkAppUrlStr(const QString& text);

    /// The order id of a swap result, when it is a signed 64-bit decimal; none for any
    /// other result. Logs nothing.
    [[nodiscard]] static std::optional<qint64> swapOrderId(const Links::LinkResult& result);
    /// For a swap result whose order id is a signed 64-bit decimal: calls `action` with
    /// it and the private id and answers true. Any other result answers false (an
    /// order id that does not read is logged).
    static bool handleSwapLinkResult(const Links::LinkResult& result,
                                     const std::function<void(qint64 orderId, const QString& privateId)>& action);

private:
    Links::LinkResult signer(const QString& text, bool handleTolvane);
    Links::LinkResult send(const QUrl& url);
    Links::LinkResult swap(const QUrl& url);
    Links::LinkResult app2app(const QUrl& url);

    AppState& m_state;
    Sender m_send;
    /// Inside checkAppUrlStr: the handlers classify only.
    bool m_checkOnly = false;
};

}  // namespace corvanta::app
