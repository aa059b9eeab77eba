// A send built end to end: selection over funded outputs, construction and blinding,
// signing against the known prevouts, then the oracle opens every output with the
// receiver's key and rebuilds the balance, and the Electrum double accepts it.
#include <gtest/gtest.h>

#include "chain_double.h"
#include "common/selection/utxo_select.h"
#include "liquid/tx/sign.h"
#include "tests/support/oracle.h"

namespace corvanta::common {
namespace {

using test::Oracle;
using test::TestKey;
using test::TestUtxo;

// Display hex. All 32 bytes are equal, so the id reads the same in either byte order.
const std::string TOKEN = "1111111111111111111111111111111111111111111111111111111111111111";

/// Signs every input with the key of the wallet output it spends.
liquid::Transaction sign_all(const liquid::Pset& pset, const std::vector<TestUtxo>& utxos, const std::vector<TestKey>& keys)
{
    auto tx = pset.to_transaction().value();
    for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
        const auto& prevout = tx.inputs[i].prevout;
        for (const auto& u : utxos) {
            // Matching goes by outpoint, so the input order may differ from that of `utxos`. An
            // input without a match is left unsigned.
            if (u.txid != prevout.txid || u.vout != prevout.index) continue;
            // The signature hash covers the spent output's value in its on-chain form, so the
            // commitment from the funding output is passed and not the opened amount.
            EXPECT_TRUE(liquid::sign_p2wpkh_input(tx, i, keys[u.key].spend, u.txout.value));
        }
    }
    return tx;
}

/// Opens every blinded output in wallycore with its receiver's blinding key, checks the
/// commitments against the openings, and recomputes the last blinder from the openings.
void check_in_oracle(const liquid::Transaction& tx, const std::vector<TxOutSecrets>& input_secrets,
                     const std::vector<const TestKey*>& receivers)
{
    auto& oracle = Oracle::shared();
    // Parallel lists: inputs first, then blinded outputs in transaction order. The final call gets
    // `num_inputs` to tell where the outputs begin.
    nlohmann::json values = nlohmann::json::array(), abfs = nlohmann::json::array(), vbfs = nlohmann::json::array();
    // Keyed by internal hex, the form in which the oracle's `asset` is used below; mixing byte
    // orders would split one asset over two entries that never reach zero.
    std::map<std::string, long long> balance;
    for (const auto& s : input_secrets) {
        values.push_back(std::to_string(s.value));
        abfs.push_back(base::to_hex(s.asset_bf.span()));
        vbfs.push_back(base::to_hex(s.value_bf.span()));
        balance[s.asset_id.to_internal_hex()] += static_cast<long long>(s.value);
    }
    std::string last_vbf;
    for (const auto& o : tx.outputs) {
        // The fee is explicit and has no blinders, so it counts in the balance but stays out of
        // the three lists.
        if (o.is_fee()) {
            balance[o.asset.explicit_id()->to_internal_hex()] -= static_cast<long long>(o.value.amount()->sat());
            continue;
        }
        const TestKey* owner = nullptr;
        for (const auto* r : receivers)
            if (r->address.script_pubkey == o.script_pubkey) owner = r;
        // Stops at an output that pays none of the given receivers, before `owner` is
        // dereferenced; change therefore needs its key in the list as well.
        ASSERT_NE(owner, nullptr);
        const auto generator = base::to_hex(*o.asset.commitment());
        const auto commitment = base::to_hex(*o.value.commitment());
        auto opened = oracle.call("rp_unblind", {{"ephemeral_pub", base::to_hex(*o.nonce.pubkey())},
                                                 {"blinding_priv", base::to_hex(owner->blinding.secret().span())},
                                                 {"proof", base::to_hex(o.range_proof)},
                                                 {"commitment", commitment},
                                                 {"extra", o.script_pubkey.to_hex()},
                                                 {"generator", generator}});
        ASSERT_TRUE(opened.is_object());
        // Rebuilding both points from the opened asset, amount and blinders ties the opening to
        // what the transaction actually commits to.
        EXPECT_EQ(oracle.call("ct_generator", {{"asset", opened["asset"]}, {"abf", opened["abf"]}}), generator);
        EXPECT_EQ(oracle.call("ct_value_commitment",
                              {{"value", opened["value"]}, {"vbf", opened["vbf"]}, {"generator", generator}}),
                  commitment);
        balance[opened["asset"].get<std::string>()] -= std::stoll(opened["value"].get<std::string>());
        values.push_back(opened["value"]);
        abfs.push_back(opened["abf"]);
        vbfs.push_back(opened["vbf"]);
    }
    for (const auto& [asset, b] : balance) EXPECT_EQ(b, 0) << asset;
    // The last blinder is not free: it must make the sum of all blinders close. It is taken off
    // the list, leaving `vbfs` one shorter than `values` and `abfs`, and then recomputed from the
    // rest. This relies on the last blinded output being the one that received the closing
    // blinder.
    last_vbf = vbfs.back().get<std::string>();
    vbfs.erase(vbfs.size() - 1);
    EXPECT_EQ(oracle.call("ct_final_vbf", {{"values", values},
                                            {"num_inputs", input_secrets.size()},
                                            {"abfs", abfs},
                                            {"vbfs", vbfs}}),
              last_vbf);
}

// Selection sees only type, asset, amount and outpoint; the outpoint is what later leads back to
// the full record with its blinders and key.
utxo_select::Utxo as_selection(const TestUtxo& u)
{
    return utxo_select::Utxo{utxo_select::WalletType::Native, u.secrets.asset_id, u.secrets.value, u.txid, u.vout};
}

TEST(BlindPsetChain, SelectedBlindedSignedSendIsAcceptedAndOpensInTheOracle)
{
    test::ChainDouble chain;
    const auto lbtc = chain.policy_asset();
    const auto token = liquid::AssetId::from_display_hex(TOKEN).value();
    std::vector<TestKey> keys;
    for (int i = 0; i < 4; ++i) keys.push_back(TestKey::make());  // 0,1 wallet; 2,3 receivers
    auto utxos = chain.fund(keys, {{0, 60'000}, {1, 45'000}});
    auto tokens = chain.fund(keys, {{0, 7'000}, {1, 2'000}}, TOKEN);
    for (auto& t : tokens) utxos.push_back(std::move(t));
    // `fund` skips outputs it cannot open, so this count confirms that both outputs of both assets
    // were found.
    ASSERT_EQ(utxos.size(), 4u);

    utxo_select::Args sel;
    sel.policy_asset = lbtc;
    for (const auto& u : utxos) sel.utxos.push_back(as_selection(u));
    // Neither amount fits in one UTXO: 70'000 needs 60'000 + 45'000, and 8'000 needs 7'000 +
    // 2'000. All four inputs are spent, leaving 1'000 of the token and 35'000 L-BTC less the fee
    // as change.
    sel.recipients.push_back({keys[2].address, lbtc, 70'000});
    sel.recipients.push_back({keys[3].address, token, 8'000});
    auto selected = utxo_select::select_utxos(sel);
    ASSERT_TRUE(selected) << selected.error().text();

    // `extra` moves L-BTC from the change to the fee (see the broadcast below).
    auto build = [&](std::uint64_t extra) {
        ConstructPsetArgs args;
        args.policy_asset = lbtc;
        args.network_fee = selected->network_fee + extra;
        // Goes from the selected outpoints back to the full records. The secrets are cloned
        // because `build` runs twice and `utxos` is needed again afterwards.
        for (const auto& in : selected->inputs)
            for (const auto& u : utxos)
                if (u.txid == in.txid && u.vout == in.vout)
                    args.inputs.push_back({u.txout, u.txid, u.vout, u.secrets.clone()});
        for (const auto& r : selected->updated_recipients)
            args.outputs.push_back({std::get<liquid::Address>(r.address), r.asset_id, r.amount});
        // All change returns to the first wallet key. Only the L-BTC entry gives up `extra`, the
        // same sum the fee gained, so each asset still balances. That entry must be at least
        // `extra`, since the subtraction is unsigned.
        for (const auto& c : selected->change)
            args.outputs.push_back({keys[0].address, c.asset_id, c.asset_id == lbtc ? c.value - extra : c.value});
        return construct_pset(args);
    };
    auto built = build(0);
    ASSERT_TRUE(built) << built.error().text();

    const auto tx = sign_all(built->pset, utxos, keys);
    std::vector<TxOutSecrets> input_secrets;
    // Follows the inputs of the finished PSET, so the oracle is given the secrets of exactly what
    // is spent.
    for (const auto& in : built->pset.inputs())
        for (const auto& u : utxos)
            if (u.txid == in.prevout().txid && u.vout == in.prevout().index) input_secrets.push_back(u.secrets.clone());
    // The first key is listed for the change; the second wallet key receives no output and is left
    // out.
    check_in_oracle(tx, input_secrets, {&keys[0], &keys[2], &keys[3]});

    // The fee from the weight table pays 0.1 per discounted virtual byte of the signed transaction.
    EXPECT_GE(selected->network_fee * 10, tx.discount_vsize());
    std::printf("size %zu vsize %zu discount_vsize %zu fee %llu\n", tx.size(), tx.vsize(), tx.discount_vsize(),
                static_cast<unsigned long long>(selected->network_fee));

    // Must come before `broadcast`, where the double opens every output and needs the blinding key
    // of each one, change included.
    chain.watch({&keys[0].blinding, &keys[2].blinding, &keys[3].blinding});
    // The double asks 0.1 per plain virtual byte; Liquid nodes rank by the discounted
    // size, which the weight table targets. Pay the double's rate from the change.
    const std::uint64_t plain_fee = (tx.vsize() + 9) / 10 + 20;
    // The division rounds up, so a vsize of 1'001 gives 101, and the added 20 cover up to 200 more
    // virtual bytes in the rebuilt transaction. The condition keeps the unsigned difference from
    // wrapping when the selected fee is already higher.
    auto rebuilt = build(plain_fee > selected->network_fee ? plain_fee - selected->network_fee : 0);
    ASSERT_TRUE(rebuilt) << rebuilt.error().text();
    // A new fee and change amount mean new commitments, so the earlier signatures do not carry
    // over.
    const auto final_tx = sign_all(rebuilt->pset, utxos, keys);
    const auto reply = chain.broadcast(final_tx.to_hex().value());
    // A refusal comes back as an object without "result"; dumping it shows the double's reason.
    ASSERT_TRUE(reply.contains("result")) << reply.dump();
    EXPECT_EQ(reply["result"], final_tx.txid().to_display_hex());
}

}  // namespace
}  // namespace corvanta::common
