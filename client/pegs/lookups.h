#pragma once
// The UI's small server requests: peg fee edit, asset details, portfolio prices, conversion
// rates and AMP id status. Each sends one request through the session; the answers come back
// to the UI through the callbacks of tracking.h (or, for asset details, by the answer's kind).
//
// Owner: the worker thread. A malformed id from the UI is a programming error and stops the
// process ("must not fail"), like every malformed identifier the UI sends. Variable time.

#include "client/protocol/messages.h"
#include "client/session/session.h"

namespace corvanta::client::pegs {

void peg_edit(session::ServerSession& session, session::SessionHost& host, const protocol::To::PegEdit& request);
void asset_details(session::ServerSession& session, const protocol::AssetId& request);
/// The server's AssetDetails answer as From.AssetDetails: the issuance figures when the
/// server has them (an unknown offline amount counts as 0) and the chart link.
[[nodiscard]] protocol::From asset_details_result(const api::server_api::AssetDetailsResponse& details);
void portfolio_prices(session::ServerSession& session, session::SessionHost& host);
void conversion_rates(session::ServerSession& session, session::SessionHost& host);
void gaid_status(session::ServerSession& session, session::SessionHost& host, const protocol::To::GaidStatus& request);

}  // namespace corvanta::client::pegs
