// Payjoin service double: HTTP JSON under "/payjoin" on 127.0.0.1. It offers its own
// L-BTC outputs (funded by the test through the Electrum double and handed over with
// "add_utxos"), takes its fee in the asset the client chose, checks that the PSET pays
// it, and adds the final witness of its own input. Faults on demand let tests see
// every error path of the client.
//
//   node payjoin.mjs [--network liquid|testnet|regtest]
// Control commands (stdin, one JSON per line; replies on stdout):
//   {"cmd":"address"}                    -> {"address","script","blinding_key"}  where to fund the service
//   {"cmd":"add_utxos","tx":hex}         -> {"count"}  outputs of tx paying the service become its UTXOs
//   {"cmd":"config","price"?:x,"fixed_fee"?:n}
//   {"cmd":"fault","mode":M}  M: none | http400 | http503 | sign_to_start | start_to_sign |
//        unconfidential_fee_address | no_utxos | foreign_utxo | tamper | drop_input | bad_sig |
//        sign_wallet_input | no_sign
//   {"cmd":"state"}                      -> {"requests":[...], "signed":[txid...]}
import http from 'node:http';
import { randomBytes } from 'node:crypto';
import { parseArgs } from 'node:util';
import { announcePort, serveControl } from './lib/control.mjs';
import {
  NETWORKS, confidentialAddress, hex, newKey, openOutput, p2pkhScriptCode, p2wpkhScript,
  parseTransaction, reversed, wally, TX_FLAGS,
  psbtFromBase64,
} from './lib/liquid.mjs';

const { values: options } = parseArgs({ options: { network: { type: 'string', default: 'liquid' } } });
const net = NETWORKS[options.network];
if (!net) throw new Error(`unknown network ${options.network}`);

const key = newKey();
const blinding = newKey();
const script = p2wpkhScript(key.pub);
const address = confidentialAddress(script, blinding.pub, net);
const utxos = [];  // { txid, vout, asset, value, abf, vbf, assetField, valueField }
const orders = new Map();
const requests = [];
const signed = [];
let price = 1.0;
let fixedFee = 0;
let fault = 'none';

class HttpError extends Error {
  constructor(status, body) { super(body); this.status = status; }
}

function utxoRecord(u) {
  return {
    txid: u.txid, vout: u.vout, script_pub_key: hex(script), asset_id: u.asset, value: Number(u.value),
    asset_bf: hex(reversed(u.abf)), value_bf: hex(reversed(u.vbf)),
    asset_commitment: hex(u.assetField), value_commitment: hex(u.valueField),
  };
}

function start({ asset_id, user_agent, api_key }) {
  if (!/^[0-9a-f]{64}$/.test(asset_id ?? '')) throw new HttpError(400, JSON.stringify({ error: 'invalid asset_id' }));
  if (api_key !== null) throw new HttpError(400, JSON.stringify({ error: 'api_key must be null' }));
  const orderId = hex(randomBytes(8));
  orders.set(orderId, { asset: asset_id, userAgent: user_agent });
  let offered = utxos.map(utxoRecord);
  if (fault === 'no_utxos') offered = [];
  if (fault === 'foreign_utxo' && offered.length) offered = [{ ...offered[0], asset_id: asset_id }];
  let feeAddress = address;
  if (fault === 'unconfidential_fee_address') feeAddress = wally.addr_segwit_from_bytes(script, net.hrp, 0);
  return {
    start: {
      order_id: orderId, expires_at: Math.floor(Date.now() / 1000) + 60, price, fixed_fee: fixedFee,
      fee_address: feeAddress, change_address: address, utxos: offered,
    },
  };
}

function sign({ order_id, pset }) {
  const order = orders.get(order_id);
  if (!order) throw new HttpError(400, JSON.stringify({ error: 'unknown order' }));
  const p = psbtFromBase64(pset);
  try {
    const tx = wally.psbt_extract(p, wally.WALLY_PSBT_EXTRACT_NON_FINAL);
    let parsed;
    try {
      parsed = parseTransaction(wally.tx_to_hex(tx, TX_FLAGS));
    } finally {
      wally.tx_free(tx);
    }
    // The fee must come to us, in the order's asset.
    const paid = parsed.outputs.some((o) => {
      if (!o.script.equals(script)) return false;
      try {
        const opened = openOutput(o, blinding.priv);
        return opened.asset === order.asset && opened.value > 0n;
      } catch {
        return false;
      }
    });
    if (!paid) throw new HttpError(400, JSON.stringify({ error: 'the service fee is not paid' }));
    const ours = parsed.inputs.findIndex((i) => utxos.some((u) => u.txid === i.txid && u.vout === i.vout));
    if (ours < 0) throw new HttpError(400, JSON.stringify({ error: 'no service input' }));
    const utxo = utxos.find((u) => u.txid === parsed.inputs[ours].txid && u.vout === parsed.inputs[ours].vout);

    const unsigned = wally.psbt_extract(p, wally.WALLY_PSBT_EXTRACT_NON_FINAL);
    let witness;
    try {
      if (fault === 'tamper') wally.psbt_set_input_sequence(p, ours, 0x01);
      const signedValue = fault === 'bad_sig' ? Buffer.from(wally.tx_confidential_value_from_satoshi(1n)) : utxo.valueField;
      const sighash = wally.tx_get_elements_signature_hash(unsigned, ours, p2pkhScriptCode(key.pub), signedValue,
        wally.WALLY_SIGHASH_ALL, wally.WALLY_TX_FLAG_USE_WITNESS);
      const sig = wally.ec_sig_from_bytes(key.priv, sighash, wally.EC_FLAG_ECDSA);
      witness = wally.witness_p2wpkh_from_sig(key.pub, sig, wally.WALLY_SIGHASH_ALL);
    } finally {
      wally.tx_free(unsigned);
    }
    try {
      if (fault !== 'no_sign') wally.psbt_set_input_final_witness(p, ours, witness);
      if (fault === 'sign_wallet_input') {
        const other = ours === 0 ? 1 : 0;
        wally.psbt_set_input_final_witness(p, other, witness);
      }
    } finally {
      wally.tx_witness_stack_free(witness);
    }
    signed.push(parsed.txid);
    let out = wally.psbt_to_base64(p, 0);
    if (fault === 'drop_input') {
      // The same PSET less one of the wallet's inputs.
      const q = psbtFromBase64(out);
      try {
        wally.psbt_set_tx_modifiable_flags(q, wally.WALLY_PSBT_TXMOD_INPUTS | wally.WALLY_PSBT_TXMOD_OUTPUTS);
        wally.psbt_remove_input(q, ours === 0 ? 1 : 0);
        out = wally.psbt_to_base64(q, 0);
      } finally {
        wally.psbt_free(q);
      }
    }
    return { sign: { pset: out } };
  } finally {
    wally.psbt_free(p);
  }
}

function handle(body) {
  const request = JSON.parse(body);
  requests.push(request);
  if (fault === 'http400') throw new HttpError(400, JSON.stringify({ error: 'service refuses the order' }));
  if (fault === 'http503') throw new HttpError(503, 'service unavailable');
  const [kind] = Object.keys(request);
  if (kind === 'accepted_assets') return { accepted_assets: { accepted_asset: [] } };
  if (kind === 'start') {
    if (fault === 'start_to_sign') return { sign: { pset: '' } };
    return start(request.start);
  }
  if (kind === 'sign') {
    if (fault === 'sign_to_start') return start({ asset_id: net.policyAsset, user_agent: '', api_key: null });
    return sign(request.sign);
  }
  throw new HttpError(400, JSON.stringify({ error: `unknown request ${kind}` }));
}

const server = http.createServer((req, res) => {
  let body = '';
  req.on('data', (chunk) => { body += chunk; });
  req.on('end', () => {
    if (req.method !== 'POST' || req.url !== '/payjoin') {
      res.writeHead(404).end('not found');
      return;
    }
    try {
      const answer = JSON.stringify(handle(body));
      res.writeHead(200, { 'Content-Type': 'application/json' }).end(answer);
    } catch (e) {
      const status = e.status ?? 400;
      const text = e.status ? e.message : JSON.stringify({ error: String(e?.message ?? e) });
      res.writeHead(status, { 'Content-Type': status === 400 ? 'application/json' : 'text/plain' }).end(text);
    }
  });
});

server.listen(0, '127.0.0.1', () => {
  announcePort(server.address().port);
  serveControl({
    address: () => ({ address, script: hex(script), blinding_key: hex(blinding.priv) }),
    add_utxos: ({ tx }) => {
      const parsed = parseTransaction(tx);
      let count = 0;
      parsed.outputs.forEach((o, vout) => {
        if (!o.script.equals(script)) return;
        const opened = openOutput(o, blinding.priv);
        if (opened.asset !== net.policyAsset) return;
        utxos.push({ txid: parsed.txid, vout, asset: opened.asset, value: opened.value, abf: opened.abf,
          vbf: opened.vbf, assetField: o.assetField, valueField: o.valueField });
        count += 1;
      });
      return { count };
    },
    config: ({ price: p, fixed_fee: f }) => {
      if (p !== undefined) price = p;
      if (f !== undefined) fixedFee = f;
      return null;
    },
    fault: ({ mode }) => { fault = mode; return null; },
    state: () => ({ requests, signed }),
  });
});
