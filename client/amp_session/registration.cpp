#include "client/amp_session/registration.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_future.hpp>

#include "amp/client/client.h"
#include "client/amp_session/amp_session.h"
#include "common/log/log.h"

namespace corvanta::client::amp_session {
namespace {

namespace asio = boost::asio;

// The device's failures are told apart from the backend's: they fail the login.
base::Error to_error(const amp::Error& e)
{
    return base::Error{e.kind() == amp::ErrorKind::signer ? base::ErrorCode::crypto : base::ErrorCode::network,
                       e.display()};
}

// GCC 12 pairs the coroutine frame's sized delete with the wrong allocation function when
// it inlines this frame's ramp; the frame's own operator new and delete are used.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<base::Result<HardwareRegistration>> run_registration(std::shared_ptr<const amp::AmpSigner> signer,
                                                                     amp::Backend backend,
                                                                     std::optional<common::types::ProxyAddress> proxy,
                                                                     std::chrono::milliseconds timeout)
{
    // The device first: its unlock (the PIN entry, the PIN server) must not eat the
    // backend's time.
    auto key = signer->get_master_blinding_key();
    if (!key) co_return std::unexpected(to_error(key.error()));
    amp::ConnectParams params;
    params.login = amp::SignerLogin{signer};
    params.backend = std::move(backend);
    amp::ConnectOptions options;
    options.timeout = timeout;
    options.proxy = std::move(proxy);
    auto client = co_await amp::amp_connect(std::move(params), std::move(options), [](amp::Event) {});
    if (!client) co_return std::unexpected(to_error(client.error()));
    base::Result<HardwareRegistration> result = HardwareRegistration{client->subaccount(), client->gaid()};
    if (auto address = co_await client->receive_address(); !address) {
        result = std::unexpected(to_error(address.error()));
    } else {
        auto credentials = derive_amp_credentials(*key);
        if (auto set = co_await client->sync_custom(std::move(credentials.username), std::move(credentials.password)); !set) {
            result = std::unexpected(to_error(set.error()));
        }
    }
    client->close();
    co_return result;
}
#pragma GCC diagnostic pop

}  // namespace

base::Result<HardwareRegistration> register_hardware_account(std::shared_ptr<const amp::AmpSigner> signer,
                                                             const amp::Backend& backend,
                                                             const std::optional<common::types::ProxyAddress>& proxy,
                                                             std::chrono::milliseconds connect_timeout)
{
    if (!signer) return base::fail(base::ErrorCode::internal, "no signer for this wallet");
    if (backend.url.empty()) return base::fail(base::ErrorCode::unsupported, "no AMP backend for this network");
    asio::io_context io;
    auto strand = asio::make_strand(io);
    auto done = asio::co_spawn(strand, run_registration(std::move(signer), backend, proxy, connect_timeout),
                               asio::use_future);
    // The loop returns once the connection's own tasks have ended after the close.
    io.run();
    auto result = done.get();
    if (result) CORVANTA_LOG(debug, MODULE, "AMP account registered, subaccount: {}", result->subaccount);
    return result;
}

}  // namespace corvanta::client::amp_session
