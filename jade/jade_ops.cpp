/*
 * Wraps the device's methods as typed calls and joins them into the unlock, the key queries and
 * the two signing flows. The single calls go through ask, which sends by JadeHandle::request and
 * decodes the result with a reader function. A flow of several requests holds the handle's flow
 * lock from its first request to its last, because the device answers each step in the light of
 * the one before. An error ends a flow at once, and a signature is handed out only after
 * anti_exfil::verify has accepted it.
 */
#include "jade/jade_ops.h"

#include <fmt/format.h>

#include "common/log/log.h"
#include "jade/anti_exfil.h"
#include "jade/error_texts.h"
#include "jade/http_request.h"

namespace corvanta::jade {
namespace {

constexpr std::string_view MODULE = "corvanta_jade::jade_ops";

// T is named by the caller and Read is deduced; read has to turn a cbor::Item into a
// base::Result<T>. It sees successful results only, as a failed request returns before it. Set
// redact for results that must stay out of the log.
template <typename T, typename Read>
base::Result<T> ask(JadeHandle& jade, const std::string& method, cbor::Item params, std::chrono::seconds timeout,
                    Read read, bool redact = false)
{
    auto result = jade.request(method, std::move(params), timeout, redact);
    if (!result) return std::unexpected(result.error());
    return read(*result);
}

}  // namespace

base::Result<JadeVersionInfo> request_get_version_info(JadeHandle& jade)
{
    return ask<JadeVersionInfo>(jade, "get_version_info", cbor::Item::null(), jade.timeouts().get_version_info,
                                read_version_info);
}

// Brings the PIN server's answer back to the device, under the method name the device itself gave
// in on_reply. The bool is the device's verdict on the unlock.
base::Result<bool> request_http_reply(JadeHandle& jade, const std::string& method, cbor::Item relayed,
                                      std::chrono::seconds timeout)
{
    return ask<bool>(jade, method, std::move(relayed), timeout, read_bool);
}

// Runs one or two rounds through the PIN server. If the first on_reply is "pin", the path is
// auth_user, post, pin. Otherwise the reply to the first post is a second HTTP request, which is
// posted too before the final answer. The time-out applies to each device request: by default two
// rounds may wait 3 x 300 s for the device and 2 x 60 s for the server.
base::Result<bool> request_auth_user(JadeHandle& jade, JadeNetwork network)
{
    // Also taken by unlock_jade on the same thread, which works because the lock is recursive.
    auto flow = jade.lock_flow();
    const auto timeout = jade.timeouts().long_request;
    auto first = ask<HttpRequest>(jade, "auth_user", auth_user_params(network), timeout, read_http_request_result);
    if (!first) return std::unexpected(first.error());
    auto relayed = relay_http_request(jade.relay_client(), first->params);
    if (!relayed) return std::unexpected(relayed.error());
    if (first->on_reply == "pin") return request_http_reply(jade, first->on_reply, std::move(*relayed), timeout);
    // Another method name means the device wants one more post. There is no third: the reply to
    // the second must be a bool.
    auto second = ask<HttpRequest>(jade, first->on_reply, std::move(*relayed), timeout, read_http_request_result);
    if (!second) return std::unexpected(second.error());
    auto relayed_again = relay_http_request(jade.relay_client(), second->params);
    if (!relayed_again) return std::unexpected(relayed_again.error());
    return request_http_reply(jade, second->on_reply, std::move(*relayed_again), timeout);
}

base::Result<std::string> request_get_xpub(JadeHandle& jade, JadeNetwork network, const Path& path)
{
    return ask<std::string>(jade, "get_xpub", get_xpub_params(network, path), jade.timeouts().long_request, read_text);
}

base::Result<std::string> request_get_receive_address(JadeHandle& jade, const GetReceiveAddressParams& params)
{
    return ask<std::string>(jade, "get_receive_address", to_item(params), jade.timeouts().long_request, read_text);
}

// The result is the key itself, hence the redaction in the last argument.
base::Result<base::SecretBytes> request_get_master_blinding_key(JadeHandle& jade)
{
    return ask<base::SecretBytes>(
        jade, "get_master_blinding_key", cbor::Item::null(), jade.timeouts().long_request,
        [](const cbor::Item& item) -> base::Result<base::SecretBytes> {
            auto bytes = read_bytes(item);
            if (!bytes) return std::unexpected(bytes.error());
            // The copy has to come first; overwriting the temporary before it would leave a key of
            // zeros.
            base::SecretBytes out{std::span<const std::uint8_t>{*bytes}};
            std::fill(bytes->begin(), bytes->end(), std::uint8_t{0});
            return out;
        },
        true);
}

// Returns the signer's commitment, not a signature. Just the commitment to the host's entropy is
// sent here; the entropy follows with get_signature, once the device has committed itself and can
// no longer fit its nonce to it.
base::Result<base::Bytes> request_sign_message(JadeHandle& jade, const Path& path, std::string_view message,
                                               const Bytes32& host_commitment)
{
    return ask<base::Bytes>(jade, "sign_message", sign_message_params(path, message, host_commitment),
                            jade.timeouts().sign_message, read_bytes);
}

// Without entropy this asks for the reply to an input that the host does not want signed.
base::Result<base::Bytes> request_get_signature(JadeHandle& jade, const std::optional<Bytes32>& host_entropy)
{
    return ask<base::Bytes>(jade, "get_signature", get_signature_params(host_entropy), jade.timeouts().get_signature,
                            read_signature);
}

base::Result<bool> request_sign_liquid_tx(JadeHandle& jade, const SignLiquidTxParams& params)
{
    return ask<bool>(jade, "sign_liquid_tx", to_item(params), jade.timeouts().long_request, read_bool);
}

// No params means an input that is not to be signed; the device still gets an empty map, so that
// its count of inputs stays in step.
base::Result<base::Bytes> request_tx_input(JadeHandle& jade, const std::optional<TxInputParams>& params)
{
    return ask<base::Bytes>(jade, "tx_input", params ? to_item(*params) : cbor::Item{cbor::Map{}},
                            jade.timeouts().long_request, read_bytes);
}

// Success means the device reported Ready or has just accepted the PIN. The version request comes
// first because the state decides what follows, and on a fresh handle it also opens the link.
base::Result<void> unlock_jade(JadeHandle& jade, JadeNetwork network)
{
    auto flow = jade.lock_flow();
    auto info = request_get_version_info(jade);
    if (!info) return std::unexpected(info.error());
    CORVANTA_LOG(debug, MODULE, "jade state: {}", log_name(info->jade_state));
    switch (info->jade_state) {
    case JadeState::Ready:
        CORVANTA_LOG(debug, MODULE, "jade already unlocked");
        return {};
    case JadeState::Locked: {
        // Reports AuthUser until the case is left, on success and on error. The braces around the
        // case are needed: without them the later labels would jump past this initialisation,
        // which does not compile.
        const auto guard = start_jade_status(jade, JadeStatus::AuthUser);
        auto unlocked = request_auth_user(jade, network);
        if (!unlocked) return std::unexpected(unlocked.error());
        CORVANTA_LOG(debug, MODULE, "jade unlock result: {}", *unlocked);
        // A false reply is no transport error, so it is turned into one here; otherwise a refused
        // PIN would look like success.
        if (!*unlocked) return base::fail(base::ErrorCode::crypto, std::string{error_texts::UNLOCK_FAILED});
        return {};
    }
    case JadeState::Uninit:
        return base::fail(base::ErrorCode::invalid_input, std::string{error_texts::NOT_INITIALISED});
    default:
        return base::fail(base::ErrorCode::invalid_input,
                          fmt::format("unexpected jade state: {}", log_name(info->jade_state)));
    }
}

base::Result<liquid::ExtendedPublicKey> jade_xpub(JadeHandle& jade, JadeNetwork network, const Path& path)
{
    auto text = request_get_xpub(jade, network, path);
    if (!text) return std::unexpected(text.error());
    return liquid::ExtendedPublicKey::from_base58(*text);
}

base::Result<liquid::MasterBlindingKey> jade_master_blinding_key(JadeHandle& jade)
{
    auto key = request_get_master_blinding_key(jade);
    if (!key) return std::unexpected(key.error());
    // The fixed-size span below requires exactly 32 bytes; building it from a shorter buffer would
    // be undefined behaviour.
    if (key->size() != 32) {
        return base::fail(base::ErrorCode::invalid_input, fmt::format("unexpected master blinding key size: {}", key->size()));
    }
    return liquid::MasterBlindingKey::from_bytes(std::span<const std::uint8_t, 32>{key->data(), 32});
}

// The order is the point of the exchange: fresh entropy, its commitment to the device, the
// signer's commitment back, and only then the entropy in return for the signature. Asking for the
// signature before the signer's commitment is held would leave nothing to verify against.
base::Result<liquid::EcdsaSignature> sign_message_flow(JadeHandle& jade, const Path& path, std::string_view message,
                                                       const liquid::PublicKey& key, SignatureForm form)
{
    auto flow = jade.lock_flow();
    auto host = anti_exfil::fresh_entropy();
    if (!host) return std::unexpected(host.error());
    auto signer_commitment = request_sign_message(jade, path, message, host->commitment);
    if (!signer_commitment) return std::unexpected(signer_commitment.error());
    auto signature = request_get_signature(jade, host->entropy);
    if (!signature) return std::unexpected(signature.error());
    // A view into the reply, so signature must outlive it.
    base::ByteSpan compact{*signature};
    if (compact.empty()) {
        return base::fail(base::ErrorCode::invalid_input,
                          form == SignatureForm::compact64 ? "empty signature response" : "empty signature");
    }
    // A 65-byte form has one header byte in front of the 64-byte signature, and verification needs
    // the 64 alone. Under compact64 such a reply is refused with "unexpected signature size: 65".
    if (form == SignatureForm::compact64or65 && compact.size() == 65) compact = compact.subspan(1);
    if (compact.size() != 64) {
        return base::fail(base::ErrorCode::invalid_input, fmt::format("unexpected signature size: {}", signature->size()));
    }
    // The digest is computed here from the message, not taken from the device.
    return anti_exfil::verify(key, liquid::signed_message_digest(message), host->entropy, *signer_commitment, compact);
}

// Works in two passes over the inputs: the first sends them all and collects the signer's
// commitments, the second fetches the signatures in the same order. hosts, commitments and the
// result share the index of inputs, and an empty input stays empty in the result. One failing
// input discards the signatures already gathered.
base::Result<std::vector<std::optional<liquid::EcdsaSignature>>> sign_liquid_tx_flow(
    JadeHandle& jade, const SignLiquidTxParams& params, const std::vector<std::optional<InputToSign>>& inputs)
{
    auto flow = jade.lock_flow();
    auto accepted = request_sign_liquid_tx(jade, params);
    if (!accepted) return std::unexpected(accepted.error());
    // The device answered but declined the transaction; no input may be sent after that.
    if (!*accepted) return base::fail(base::ErrorCode::crypto, "sign_tx failed");

    std::vector<std::optional<anti_exfil::HostEntropy>> hosts(inputs.size());
    std::vector<base::Bytes> commitments(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::optional<TxInputParams> record;
        if (inputs[i]) {
            // Each signed input gets entropy of its own, kept in hosts because the second pass
            // needs the same value for the request and the check.
            auto host = anti_exfil::fresh_entropy();
            if (!host) return std::unexpected(host.error());
            record = inputs[i]->params;
            record->ae_host_commitment = host->commitment;
            record->ae_host_entropy = host->entropy;
            hosts[i] = *host;
        }
        auto commitment = request_tx_input(jade, record);
        if (!commitment) return std::unexpected(commitment.error());
        commitments[i] = std::move(*commitment);
    }
    std::vector<std::optional<liquid::EcdsaSignature>> out(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::optional<Bytes32> entropy;
        if (hosts[i]) entropy = hosts[i]->entropy;
        // Asked for skipped inputs as well, without entropy. Leaving one out would shift the later
        // replies onto the wrong inputs, so the reply is fetched and then dropped.
        auto signature = request_get_signature(jade, entropy);
        if (!signature) return std::unexpected(signature.error());
        if (!inputs[i]) continue;
        // Compact, or DER with a sighash byte as some firmware sends it.
        base::Bytes compact = *signature;
        if (compact.size() != 64) {
            base::ByteSpan der{*signature};
            // An input that names no sighash counts as 1.
            const std::uint8_t wanted = inputs[i]->params.sighash.value_or(1);
            // For example, a 71-byte reply is 70 bytes of DER and the sighash byte, which must
            // equal the wanted one. The empty test comes first because back() needs at least one
            // byte.
            if (der.empty() || der.back() != wanted) {
                return base::fail(base::ErrorCode::invalid_input, "unexpected get_signature response");
            }
            // The sighash byte is not part of the DER encoding and has to go before parsing.
            der = der.first(der.size() - 1);
            auto parsed = liquid::EcdsaSignature::from_der(der);
            if (!parsed) return base::fail(base::ErrorCode::invalid_input, "unexpected get_signature response");
            const auto c = parsed->compact();
            compact.assign(c.begin(), c.end());
        }
        // hosts[i] was filled in the first pass for exactly those inputs that get past the
        // continue above, so it holds a value here.
        auto checked = anti_exfil::verify(inputs[i]->key, inputs[i]->digest, hosts[i]->entropy, commitments[i], compact);
        // The index counts from zero: the third input's error begins with "input 2: ".
        if (!checked) return std::unexpected(checked.error().context(fmt::format("input {}: ", i)));
        out[i] = *checked;
    }
    return out;
}

}  // namespace corvanta::jade
