/*
 * Two channels reach the same peer: funding, lookup and watch requests go through `control` as
 * JSON commands, while `broadcast` opens a loopback TCP connection to the peer's port and speaks
 * one line of JSON-RPC. `fund` turns keys into spendable records by unblinding the outputs of the
 * transaction it has just had mined. Each record carries the position of its key, so the caller
 * must keep the key vector in the same order for as long as it signs with the records.
 */
#pragma once
// The Electrum double as a test chain: fund a test wallet's confidential addresses,
// read back the funding transactions, and broadcast over its JSON-RPC port, where
// it runs a node's checks (signatures, every output opened, per-asset balance).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/pset_blind/pset_blind.h"
#include "liquid/crypto/keys.h"
#include "liquid/ct/unblind.h"
#include "liquid/tx/address.h"
#include "liquid/tx/network.h"
#include "liquid/tx/script.h"
#include "tests/support/child_process.h"

namespace corvanta::test {

/// A single-key confidential receiver: spend key, blinding key, address.
struct TestKey {
    liquid::PrivateKey spend;
    liquid::PrivateKey blinding;
    liquid::Address address;
    std::string text;

    // The script comes from the spend key and the blinding pubkey from a second, independent key,
    // so signing needs the first and opening an output needs the second.
    static TestKey make()
    {
        auto spend = liquid::PrivateKey::generate().value();
        auto blinding = liquid::PrivateKey::generate().value();
        liquid::Address address;
        address.network = liquid::Network::liquid;
        const auto pub = spend.public_key().compressed();
        address.script_pubkey = liquid::p2wpkh_of_pubkey(pub);
        address.blinding_pubkey = blinding.public_key().compressed();
        auto text = liquid::encode_address(address).value();
        // The keys are moved out here, so anything derived from them has to be computed above this
        // line.
        return TestKey{std::move(spend), std::move(blinding), address, text};
    }
};

/// A wallet UTXO: the funding output, its outpoint, secrets and owning key index.
struct TestUtxo {
    // Kept whole because signing needs the value field as it stands on chain, a commitment, and
    // not the plain amount held in `secrets`.
    liquid::TxOut txout;
    liquid::Txid txid;
    std::uint32_t vout = 0;
    common::TxOutSecrets secrets;
    // Position in the `keys` vector given to `fund`; it means nothing against another vector or
    // order.
    std::size_t key = 0;
};

class ChainDouble {
public:
    // The network given to the peer has to agree with the one `TestKey::make` writes into its
    // addresses.
    ChainDouble() : m_peer{"electrum.mjs", {"--network", "liquid"}} {}

    nlohmann::json control(const nlohmann::json& command)
    {
        return m_peer.control(command);

    }

    liquid::AssetId policy_asset() { return liquid::AssetId::from_display_hex(control({{"cmd", "policy_asset"}}).get<std::string>()).value(); }

    /// Funds `value` of `asset` (display hex; empty = policy asset) to each key and
    /// returns the opened outputs (unblinded with our own code).
    std::vector<TestUtxo> fund(const std::vector<TestKey>& keys, const std::vector<std::pair<std::size_t, std::uint64_t>>& amounts,
                               const std::string& asset = {})
    {
        nlohmann::json outputs = nlohmann::json::array();
        // Each pair is (key index, amount): {{0, 60'000}, {1, 45'000}} asks for one output to each
        // of the first two keys. The index is not range-checked.
        for (const auto& [k, v] : amounts) {
            nlohmann::json o{{"address", keys[k].text}, {"value", v}};
            if (!asset.empty()) o["asset"] = asset;
            outputs.push_back(o);
        }
        const auto txid = control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}})["txid"].get<std::string>();
        const auto hex = control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>();
        auto tx = liquid::Transaction::from_hex(hex).value();
        std::vector<TestUtxo> found;
        // Every output is scanned and matched by script, so the result follows the order of
        // outputs in the transaction, not that of `amounts`.
        for (std::uint32_t vout = 0; vout < tx.outputs.size(); ++vout) {
            const auto& out = tx.outputs[vout];
            for (std::size_t k = 0; k < keys.size(); ++k) {
                // Explicit outputs, such as the fee, have no nonce key or asset commitment;
                // skipping them here also guards the dereferences in the call below.
                if (out.script_pubkey != keys[k].address.script_pubkey || !out.nonce.pubkey() || !out.asset.commitment()) continue;
                // The script is an input to the opening because the range proof commits to it; a
                // different script makes the proof fail.
                auto opened = liquid::ct::unblind_output(*out.nonce.pubkey(), keys[k].blinding.secret(),
                                                         *out.asset.commitment(), *out.value.commitment(),
                                                         out.script_pubkey.span(), out.range_proof);
                // An output that does not open is dropped without an error, so callers should
                // check how many records they got back.
                if (!opened) continue;
                found.push_back(TestUtxo{out, tx.txid(), vout,
                                         common::TxOutSecrets{liquid::AssetId{opened->asset_id}, std::move(opened->abf),
                                                              opened->value, std::move(opened->vbf)},
                                         k});
            }
        }
        return found;
    }

    /// Funds arbitrary addresses ({"address","value","asset"?} each); returns the tx hex.
    std::string fund_raw(const nlohmann::json& outputs)
    {
        const auto txid = control({{"cmd", "fund"}, {"outputs", outputs}, {"mine", true}})["txid"].get<std::string>();
        return control({{"cmd", "tx"}, {"txid", txid}})["hex"].get<std::string>();
    }

    void watch_hex(const std::vector<std::string>& keys) { control({{"cmd", "watch"}, {"blinding_keys", keys}}); }

    // The pointers must not be null; the keys are read during the call and stay with their owner.
    void watch(const std::vector<const liquid::PrivateKey*>& keys)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto* k : keys) list.push_back(base::to_hex(k->secret().span()));
        control({{"cmd", "watch"}, {"blinding_keys", list}});
    }

    /// blockchain.transaction.broadcast; returns the result or the error message.
    nlohmann::json broadcast(const std::string& tx_hex)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(m_peer.port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            // The double braces build an object with an "error" key, so callers can test for
            // "result" without a special case for this path.
            return {{"error", "connect failed"}};
        }
        // The newline ends the message, as Electrum's line-based protocol requires, and the braces
        // around `tx_hex` make `params` a one-element array.
        const std::string request =
            nlohmann::json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "blockchain.transaction.broadcast"}, {"params", {tx_hex}}}
                .dump() +
            "\n";
        std::size_t sent = 0;
        // A single write may take only part of a long transaction hex, so each pass resumes at the
        // offset reached so far.
        while (sent < request.size()) {
            const auto n = ::write(fd, request.data() + sent, request.size() - sent);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        std::string reply;
        char buffer[4096];
        // The reply can arrive in several pieces; reading stops at the first newline, or when the
        // connection ends or fails.
        while (reply.find('\n') == std::string::npos) {
            const auto n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        // Without a newline `find` gives npos and the whole text is parsed. Malformed or empty
        // text makes `parse` throw, which is why the socket is closed first.
        return nlohmann::json::parse(reply.substr(0, reply.find('\n')));
    }

    LocalPeer& peer() { return m_peer; }

private:
    LocalPeer m_peer;
};

}  // namespace corvanta::test
