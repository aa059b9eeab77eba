/*
 * Blinds a PSET in place from the secrets of its inputs. blind_pset first attaches proofs to the
 * confidential inputs, then finds the last output to blind, builds the surjection domain and walks
 * the outputs in order, adding each blinded output to running lists of values and blinders. These
 * lists let the last blinded output take the value blinder that closes the balance, so the order
 * of the walk matters. The result has one entry per output, from which blinding_nonces and
 * output_secrets derive what callers need.
 */
#include "common/pset_blind/pset_blind.h"

#include <algorithm>

#include "liquid/crypto/keys.h"
#include "liquid/ct/explicit_proof.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/nonce.h"
#include "liquid/ct/pedersen.h"
#include "liquid/ct/surjection.h"
#include "liquid/ct/unblind.h"

namespace corvanta::common {

namespace {

// ORs all 32 bytes together with no early exit, so the time taken does not show where the first
// nonzero byte sits.
bool all_zero(const base::Secret<32>& s)
{
    std::uint8_t acc = 0;
    for (auto b : s.span()) acc |= b;
    return acc == 0;
}

}  // namespace

// One nonzero factor is enough to count as confidential, for example an explicit asset with a
// blinded value.
bool TxOutSecrets::is_explicit() const { return all_zero(asset_bf) && all_zero(value_bf); }

namespace pset_blind {

// The meaning of index depends on kind: an output position for the two UnknownOutput kinds, an
// input count for TooManyInputs. The other kinds ignore it.
std::string Error::text() const
{
    switch (kind) {
    case Kind::UnknownOutputValue: return "output " + std::to_string(index) + " value must be set";
    case Kind::UnknownOutputAsset: return "output " + std::to_string(index) + " asset must be set";
    case Kind::NoBlindingOutputFound: return "no blinding output found";
    case Kind::BlindingError: return "blinding error: " + detail;
    case Kind::InvalidInput: return "invalid input: " + detail;
    case Kind::TooManyInputs:
        return "too many tx inputs: " + std::to_string(index) + ", must be no more than " + std::to_string(limit);
    }
    // Reached only when kind holds a value outside the enumerators.
    return "blinding error";
}

namespace {

using liquid::PsetElementsInputKey;
using liquid::pset_key;
using Fail = std::unexpected<Error>;

// index and limit stay 0, as text() reads only detail for this kind.
Fail blinding_error(const base::Error& e) { return Fail{Error{Error::Kind::BlindingError, 0, 0, e.text()}}; }
Fail invalid_input(std::string text) { return Fail{Error{Error::Kind::InvalidInput, 0, 0, std::move(text)}}; }

// A scalar usable as a blinder or key: uniform and below the group order.
base::Result<base::Secret<32>> random_scalar()
{
    auto key = liquid::PrivateKey::generate();
    if (!key) return std::unexpected(key.error());
    return key->secret().clone();
}

// Plain random bytes with no check against the group order, used for proof nonces and the
// surjection seed. Blinders and ephemeral keys come from random_scalar instead.
base::Result<base::Secret<32>> random_bytes()
{
    base::Secret<32> out;
    if (auto ok = liquid::random_fill(out.mutable_span()); !ok) return std::unexpected(ok.error());
    return out;
}

// The span owns nothing; it is passed on directly as a call argument while the id is alive.
std::span<const std::uint8_t, 32> id_span(const liquid::AssetId& id) { return std::span<const std::uint8_t, 32>{id.bytes()}; }

// Explicit value and asset of a confidential input with proofs that they open its
// commitments, so that others can check amounts without the blinders.
std::expected<void, Error> prove_input(liquid::PsetInput& input, const TxOutSecrets& secrets)
{
    auto utxo = input.witness_utxo();
    if (!utxo || !*utxo) return invalid_input("no witness_utxo");
    const liquid::TxOut& out = **utxo;
    base::Result<liquid::ct::Ge> generator = base::fail(base::ErrorCode::invalid_input, "no asset_gen");
    // The generator must be the one the value commitment was made with: the output's own asset
    // commitment, or the unblinded generator of the id when only the value is confidential.
    if (auto c = out.asset.commitment()) generator = liquid::ct::generator_parse(*c);
    else if (auto id = out.asset.explicit_id()) generator = liquid::ct::generator_generate(id_span(*id));
    if (!generator) return invalid_input("no asset_gen");
    auto value_commitment = out.value.commitment();
    // An output with an explicit value ends here as InvalidInput, since its secrets claimed a
    // nonzero blinder but there is no commitment to prove against.
    if (!value_commitment) return invalid_input("invalid commitment?");
    auto commitment = liquid::ct::commitment_parse(*value_commitment);
    if (!commitment) return invalid_input("invalid commitment?");

    auto asset_proof = liquid::ct::blind_asset_proof_create(id_span(secrets.asset_id), secrets.asset_bf, *generator);
    if (!asset_proof) return blinding_error(asset_proof.error());
    auto nonce = random_bytes();
    if (!nonce) return blinding_error(nonce.error());
    auto value_proof =
        liquid::ct::explicit_value_proof_create(secrets.value, *commitment, *generator, secrets.value_bf, *nonce);
    if (!value_proof) return blinding_error(value_proof.error());

    // The four fields are written only after both proofs exist, so a failure above leaves this
    // input without a partial set.
    input.set(pset_key(PsetElementsInputKey::explicit_value), liquid::pset_le64(secrets.value));
    input.set(pset_key(PsetElementsInputKey::explicit_asset),
              base::Bytes(secrets.asset_id.bytes().begin(), secrets.asset_id.bytes().end()));
    input.set(pset_key(PsetElementsInputKey::value_proof), std::move(*value_proof));
    input.set(pset_key(PsetElementsInputKey::asset_proof), std::move(*asset_proof));
    return {};
}

// Three parallel lists with one entry per input: the tags pick a matching input, the generators
// and that input's blinder then make the proof. The blinds point into the caller's input_secrets,
// which must outlive the domain.
struct Domain {
    std::vector<liquid::ct::AssetTag> tags;
    std::vector<liquid::ct::Ge> generators;
    std::vector<const base::Secret<32>*> blinds;
};

}  // namespace

std::expected<std::vector<OutputBlinding>, Error> blind_pset(liquid::Pset& pset,
                                                            const std::vector<TxOutSecrets>& input_secrets,
                                                            const std::vector<FixedBlinding>& fixed)
{
    namespace ct = liquid::ct;
    // Checked before the PSET is touched: 256 inputs pass, 257 fail with index 257 and limit 256.
    if (pset.inputs().size() > MAX_INPUTS)
        return Fail{Error{Error::Kind::TooManyInputs, pset.inputs().size(), MAX_INPUTS, {}}};

    // Inputs and secrets are matched by position; surplus secrets are ignored just like surplus
    // inputs.
    const std::size_t n_inputs = std::min(pset.inputs().size(), input_secrets.size());
    for (std::size_t i = 0; i < n_inputs; ++i) {
        if (input_secrets[i].is_explicit()) continue;
        if (auto ok = prove_input(pset.inputs()[i], input_secrets[i]); !ok) return Fail{ok.error()};
    }

    // The last blinded output has to be known before the walk below, because only that one
    // computes its value blinder instead of drawing it. An explicit output without an amount is
    // also rejected here, before any output changes.
    std::optional<std::size_t> last_blinded;
    for (std::size_t i = 0; i < pset.outputs().size(); ++i) {
        const auto& out = pset.outputs()[i];
        if (out.blinding_pubkey()) {
            last_blinded = i;
        } else if (!out.amount()) {
            return Fail{Error{Error::Kind::UnknownOutputValue, i, 0, {}}};
        }
    }
    if (!last_blinded) return Fail{Error{Error::Kind::NoBlindingOutputFound, 0, 0, {}}};

    // Every input's (possibly blinded) generator: the surjection proofs show that each
    // output's asset is one of these.
    Domain domain;
    for (std::size_t i = 0; i < n_inputs; ++i) {
        const auto& s = input_secrets[i];
        // Zero asset blinders give the plain generator of the asset, so explicit inputs need no
        // separate case.
        auto gen = ct::generator_generate_blinded(id_span(s.asset_id), s.asset_bf);
        if (!gen) return blinding_error(gen.error());
        domain.tags.push_back(s.asset_id.bytes());
        domain.generators.push_back(*gen);
        domain.blinds.push_back(&s.asset_bf);
    }

    // Balance terms: inputs first, then the blinded outputs as they are made.
    std::vector<std::uint64_t> values;
    std::vector<base::Secret<32>> abfs;
    std::vector<base::Secret<32>> vbfs;
    for (std::size_t i = 0; i < n_inputs; ++i) {
        values.push_back(input_secrets[i].value);
        abfs.push_back(input_secrets[i].asset_bf.clone());
        vbfs.push_back(input_secrets[i].value_bf.clone());
    }

    std::vector<OutputBlinding> result;
    for (std::size_t i = 0; i < pset.outputs().size(); ++i) {
        auto& out = pset.outputs()[i];
        const auto asset = out.asset();
        if (!asset) return Fail{Error{Error::Kind::UnknownOutputAsset, i, 0, {}}};
        const auto amount = out.amount();
        if (!amount) return Fail{Error{Error::Kind::UnknownOutputValue, i, 0, {}}};
        const auto blinding_key = out.blinding_pubkey();
        if (!blinding_key) {
            // The empty entry keeps result[i] in step with output i.
            result.emplace_back(std::nullopt);
            continue;
        }
        const std::uint64_t value = amount->sat();
        // fixed may be shorter than the outputs; the outputs past its end get random factors. An
        // entry at the position of an explicit output is not used.
        const FixedBlinding* fix = i < fixed.size() ? &fixed[i] : nullptr;

        base::Secret<32> abf;
        if (fix) {
            abf = fix->asset_bf.clone();
        } else {
            auto r = random_scalar();
            if (!r) return blinding_error(r.error());
            abf = std::move(*r);
        }
        base::Secret<32> vbf;
        // This test comes before the one for fix, so a fixed last output keeps its asset blinder
        // and ephemeral key but not its value blinder. Using that one would leave the transaction
        // unbalanced.
        if (i == *last_blinded) {
            std::vector<std::uint64_t> v = values;
            v.push_back(value);
            std::vector<base::Secret<32>> a;
            for (const auto& x : abfs) a.push_back(x.clone());
            a.push_back(abf.clone());
            // The sum of value * abf + vbf must be equal on both sides, modulo the group order.
            // Take an input (value 11, abf 2, vbf 3) giving 25, an output (6, 1, 4) giving 10 and
            // a last output of value 4 with abf 5 giving 20: its vbf becomes 25 - 10 - 20 = -5.
            // vbfs is one shorter than v and a because the missing entry is the result, and
            // n_inputs marks where the outputs begin.
            auto balanced = ct::blind_generator_blind_sum(v, a, vbfs, n_inputs);
            if (!balanced) return blinding_error(balanced.error());
            vbf = std::move(*balanced);
        } else if (fix) {
            vbf = fix->value_bf.clone();
        } else {
            auto r = random_scalar();
            if (!r) return blinding_error(r.error());
            vbf = std::move(*r);
        }
        base::Secret<32> ephemeral;
        if (fix) {
            ephemeral = fix->ephemeral_sk.clone();
        } else {
            auto r = random_scalar();
            if (!r) return blinding_error(r.error());
            ephemeral = std::move(*r);
        }
        auto ephemeral_key = liquid::PrivateKey::from_secret(ephemeral.clone());
        if (!ephemeral_key) return blinding_error(ephemeral_key.error());
        // The receiver reaches the same secret from the ephemeral public key stored in the output
        // and the private half of the blinding key, and can then rewind the range proof.
        auto nonce = ct::ecdh_nonce(*blinding_key, ephemeral);
        if (!nonce) return blinding_error(nonce.error());

        // The local keeps the script alive while the span into it is in use.
        const liquid::Script script = out.script();
        auto blinded = ct::blind_output(id_span(*asset), abf, vbf, value, *nonce, script.span());
        if (!blinded) return blinding_error(blinded.error());
        // The commitments come back serialized, while the proof functions below take parsed
        // points.
        auto generator = ct::generator_parse(blinded->asset_commitment);
        if (!generator) return blinding_error(generator.error());
        auto commitment = ct::commitment_parse(blinded->value_commitment);
        if (!commitment) return blinding_error(commitment.error());

        auto seed = random_bytes();
        if (!seed) return blinding_error(seed.error());
        // The ring cannot be larger than the number of inputs, hence the minimum. Selection works
        // on the plain asset ids, so an output whose asset no listed input carries cannot be
        // proved and ends as a BlindingError.
        auto selection = ct::surjection_proof_initialize(domain.tags, std::min(domain.tags.size(), ct::SURJECTION_RING_SIZE),
                                                         asset->bytes(), ct::SURJECTION_MAX_ITERATIONS, seed->span());
        if (!selection) return blinding_error(selection.error());
        // input_index names the input chosen as the match; its blinder and the output's abf
        // together show that both generators stand for the same asset.
        auto surjection = ct::surjection_proof_generate(*selection, domain.generators, *generator,
                                                        *domain.blinds[selection->input_index], abf);
        if (!surjection) return blinding_error(surjection.error());

        auto asset_proof = ct::blind_asset_proof_create(id_span(*asset), abf, *generator);
        if (!asset_proof) return blinding_error(asset_proof.error());
        auto proof_nonce = random_bytes();
        if (!proof_nonce) return blinding_error(proof_nonce.error());
        auto value_proof = ct::explicit_value_proof_create(value, *commitment, *generator, vbf, *proof_nonce);
        if (!value_proof) return blinding_error(value_proof.error());

        out.set_blinded(blinded->value_commitment, blinded->asset_commitment, blinded->range_proof,
                        ct::surjection_proof_serialize(*surjection), ephemeral_key->public_key(), *value_proof,
                        *asset_proof);

        // Later outputs, above all the balancing one, need these terms. The blinders are cloned
        // here before the next statement moves them into the result.
        values.push_back(value);
        abfs.push_back(abf.clone());
        vbfs.push_back(vbf.clone());
        result.emplace_back(BlindedOutput{*asset, std::move(abf), std::move(vbf), std::move(ephemeral), std::move(*nonce), value});
    }
    return result;
}

std::vector<std::string> blinding_nonces(const std::vector<OutputBlinding>& outputs)
{
    std::vector<std::string> texts;
    for (const auto& o : outputs) texts.push_back(o ? base::to_hex(o->blinding_nonce.span()) : std::string{});
    return texts;
}

// Skipping explicit outputs shifts positions: for two blinded outputs and a fee this returns 2
// entries, while blinding_nonces returns 3 texts, the last one empty. Do not index this list by
// PSET output.
std::vector<TxOutSecrets> output_secrets(const std::vector<OutputBlinding>& outputs)
{
    std::vector<TxOutSecrets> out;
    for (const auto& o : outputs)
        if (o) out.push_back(TxOutSecrets{o->asset_id, o->asset_bf.clone(), o->value, o->value_bf.clone()});
    return out;
}

}  // namespace pset_blind
}  // namespace corvanta::common
