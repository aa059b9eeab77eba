#!/usr/bin/python3
# Generates wamp_vectors.json and record_vectors.json with Debian's python3-msgpack, an
# encoder independent of ours. Run from this directory: /usr/bin/python3 make_vectors.py
import json
import struct

import msgpack

USER_NOT_FOUND = "http://greenaddressit.com/error#usernotfound"
INTERNAL = "http://greenaddressit.com/error#internal"


def pack(value):
    return msgpack.packb(value, use_bin_type=True)


def int64(n):
    return b"\xd3" + struct.pack(">q", n)


def int8(n):
    return b"\xd0" + struct.pack(">b", n)


def fixmap(n):
    return bytes([0x80 | n])


def fixarray(n):
    return bytes([0x90 | n])


features = {"features": {"call_timeout": True}}
hello = [1, "realm1", {"roles": {"caller": features, "callee": features, "publisher": {}, "subscriber": {}}}]

wamp = [
    # Messages our writer must produce byte for byte (and read back).
    {"name": "call_4", "hex": pack([48, 7, {}, "com.greenaddress.vault.fund"]).hex()},
    {"name": "call_5", "hex": pack([48, 8, {"timeout": 30000}, "com.greenaddress.txs.get_list_v3", [1, 0]]).hex()},
    {"name": "call_6", "hex": pack([48, 9, {}, "com.example.kw", [], {"a": 1, "b": "x", "c": -2}]).hex()},
    {"name": "result", "hex": pack([50, 8, {}, [{"list": [], "more": False}]]).hex()},
    {"name": "error", "hex": pack([8, 48, 8, {}, INTERNAL, [INTERNAL, "boom"]]).hex()},
    {"name": "hello", "hex": pack(hello).hex()},
    {"name": "subscribe", "hex": pack([32, 3, {"match": "exact"}, "com.greenaddress.blocks"]).hex()},
    {"name": "welcome", "hex": pack([2, 123456789, {"roles": {"broker": {}, "dealer": {}}}]).hex()},
    {"name": "abort", "hex": pack([3, {}, "wamp.error.no_such_realm"]).hex()},
    # Decoding only.
    {"name": "unknown_99", "hex": pack([99]).hex(), "error": "parsing failed for Msg: Unknown message id : 99"},
    {"name": "empty_array", "hex": pack([]).hex(), "error": "parsing failed for Msg: invalid length 0, expected WAMP message"},
    {"name": "result_nil_args", "hex": pack([50, 4, {}, None]).hex()},
    {"name": "result_6", "hex": pack([50, 4, {}, [1], {}, 5]).hex(), "error_prefix": "parsing failed for Msg: invalid length 6"},
    {"name": "event_float_details", "hex": pack([36, 1, 2, {"x": {"y": 1.5}}]).hex(),
     "error": "parsing failed for Msg: data did not match any variant of untagged enum Arg"},
    {"name": "event_negative_details", "hex": pack([36, 1, 2, {"x": [-1]}]).hex(),
     "error": "parsing failed for Msg: data did not match any variant of untagged enum Arg"},
    {"name": "event_float_args", "hex": pack([36, 1, 2, {}, [1.5, -1, b"\x00\xff"]]).hex()},
    {"name": "details_int64_id", "hex": (fixarray(4) + pack(36) + pack(1) + pack(2) + fixmap(1) + pack("n") + int64(7)).hex()},
    {"name": "details_bin_text", "hex": pack([36, 1, 2, {"u": b"text"}]).hex()},
    {"name": "kw_bin_refused", "hex": pack([50, 4, {}, [], {"k": b"\x00"}]).hex(), "error_prefix": "parsing failed for Msg: invalid type"},
    {"name": "welcome_missing_details", "hex": pack([2, 5]).hex(), "error": "parsing failed for Msg: missing field `details`"},
]

txid = "11" * 31 + "ab"
asset_hex = "01" + "25" * 32
value_hex = "01" + struct.pack(">Q", 5000).hex()
utxo = {
    "block_height": 812, "txhash": txid, "pt_idx": 1, "subaccount": 1, "pointer": 7, "script_type": 14,
    "user_status": 0, "value": None, "subtype": 0, "asset_tag": asset_hex, "script": "a914" + "33" * 20 + "87",
    "commitment": value_hex, "nonce_commitment": "0" * 66, "surj_proof": "", "range_proof": "",
}


def without(d, key):
    return {k: v for k, v in d.items() if k != key}


def with_(d, **kw):
    out = dict(d)
    out.update(kw)
    return out


block = {"count": 5, "diverged_count": 6, "block_hash": "aa", "previous_hash": "bb"}
records = [
    {"record": "utxo", "name": "utxo_by_names", "hex": pack(utxo).hex(), "ok": {"pointer": 7, "block_height": 812}},
    {"record": "utxo", "name": "utxo_extra_nested_keys",
     "hex": pack(with_(utxo, extra={"deep": [1, {"x": b"\x01"}]}, more=[[], {}])).hex(), "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_keys_reversed", "hex": pack(dict(reversed(list(utxo.items())))).hex(), "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_by_positions", "hex": pack({i: v for i, v in enumerate(utxo.values())}).hex(),
     "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_as_array", "hex": pack(list(utxo.values())).hex(), "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_without_value_and_height",
     "hex": pack(without(without(utxo, "value"), "block_height")).hex(), "ok": {"pointer": 7, "block_height": None}},
    {"record": "utxo", "name": "utxo_without_surj_proof", "hex": pack(without(utxo, "surj_proof")).hex(),
     "error": "missing field `surj_proof`"},
    {"record": "utxo", "name": "utxo_txhash_63", "hex": pack(with_(utxo, txhash=txid[:63])).hex(),
     "error_prefix": "invalid hex txid: "},
    {"record": "utxo", "name": "utxo_txhash_65", "hex": pack(with_(utxo, txhash=txid + "0")).hex(),
     "error_prefix": "invalid hex txid: "},
    {"record": "utxo", "name": "utxo_txhash_upper", "hex": pack(with_(utxo, txhash=txid.upper())).hex(), "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_duplicate_txhash",
     "hex": (bytes([0xde]) + struct.pack(">H", len(utxo) + 1) + b"".join(pack(k) + pack(v) for k, v in utxo.items())
             + pack("txhash") + pack(txid)).hex(),
     "error": "duplicate field `txhash`"},
    {"record": "utxo", "name": "utxo_key_int8",
     "hex": (bytes([0xde]) + struct.pack(">H", len(utxo)) + int8(1) + pack(txid)
             + b"".join(pack(k) + pack(v) for k, v in utxo.items() if k != "txhash")).hex(),
     "error_prefix": "invalid type: integer `1`, expected field identifier"},
    {"record": "utxo", "name": "utxo_key_bin",
     "hex": (bytes([0xde]) + struct.pack(">H", len(utxo)) + pack(b"txhash") + pack(txid)
             + b"".join(pack(k) + pack(v) for k, v in utxo.items() if k != "txhash")).hex(),
     "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_hex_as_bin", "hex": pack(with_(utxo, asset_tag=bytes.fromhex(asset_hex))).hex(),
     "error_prefix": "invalid type: byte array"},
    {"record": "utxo", "name": "utxo_pointer_too_big", "hex": pack(with_(utxo, pointer=4294967296)).hex(),
     "error": "invalid value: integer `4294967296`, expected u32"},
    {"record": "utxo", "name": "utxo_pointer_negative", "hex": pack(with_(utxo, pointer=-1)).hex(),
     "error": "invalid value: integer `-1`, expected u32"},
    {"record": "utxo", "name": "utxo_pointer_float", "hex": pack(with_(utxo, pointer=1.0)).hex(),
     "error_prefix": "invalid type: floating point"},
    {"record": "utxo", "name": "utxo_pointer_int64",
     "hex": (fixmap(0)[:0] + bytes([0xde]) + struct.pack(">H", len(utxo)) + pack("pointer") + int64(7)
             + b"".join(pack(k) + pack(v) for k, v in utxo.items() if k != "pointer")).hex(),
     "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_nonce_00", "hex": pack(with_(utxo, nonce_commitment="00")).hex(), "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_nonce_64_zeros", "hex": pack(with_(utxo, nonce_commitment="0" * 64)).hex(),
     "error_prefix": ""},
    {"record": "utxo", "name": "utxo_asset_empty", "hex": pack(with_(utxo, asset_tag="")).hex(), "error_prefix": ""},
    {"record": "utxo", "name": "utxo_asset_null", "hex": pack(with_(utxo, asset_tag="00")).hex(), "ok": {"pointer": 7}},
    {"record": "utxo", "name": "utxo_asset_trailing", "hex": pack(with_(utxo, asset_tag=asset_hex + "00")).hex(),
     "error_prefix": ""},
    {"record": "utxo", "name": "utxo_not_a_map", "hex": pack("x").hex(), "error": "invalid type: string \"x\", expected struct Utxo"},
    {"record": "ep", "name": "ep_first_eight",
     "hex": pack([True, True, 0, False, 14, 0, 3, 1]).hex(), "ok": {"pointer": 3}},
    {"record": "ep", "name": "ep_prevtxhash_nil",
     "hex": pack({"is_output": False, "is_relevant": True, "pt_idx": 0, "is_spent": True, "script_type": 14, "subtype": 0,
                  "pointer": 1, "subaccount": 1, "prevtxhash": None}).hex(),
     "error_prefix": "invalid type: unit value"},
    {"record": "ep", "name": "ep_previdx_nil",
     "hex": pack({"is_output": False, "is_relevant": True, "pt_idx": 0, "is_spent": True, "script_type": 14, "subtype": 0,
                  "pointer": 1, "subaccount": 1, "previdx": None}).hex(), "ok": {"pointer": 1}},
    {"record": "ep", "name": "ep_bool_as_int", "hex": pack([1, True, 0, False, 14, 0, 3, 1]).hex(),
     "error": "invalid type: integer `1`, expected a boolean"},
    {"record": "ep", "name": "ep_seven", "hex": pack([True, True, 0, False, 14, 0, 3]).hex(),
     "error": "invalid length 7, expected struct TransactionEp with 18 elements"},
    {"record": "subaccount", "name": "subaccount_required_ca_nil",
     "hex": pack({"name": "AMP", "pointer": 1, "receiving_id": "GA1", "type": "2of2_no_recovery", "required_ca": None}).hex(),
     "ok": {"pointer": 1}},
    {"record": "subaccount", "name": "subaccount_without_type",
     "hex": pack({"name": "AMP", "pointer": 1, "receiving_id": "GA1"}).hex(), "error": "missing field `type`"},
    {"record": "block", "name": "block_as_array", "hex": pack([5, 6, "aa", "bb"]).hex(), "ok": {"count": 5}},
    {"record": "block", "name": "block_three", "hex": pack([5, 6, "aa"]).hex(),
     "error": "invalid length 3, expected struct BlockEvent with 4 elements"},
    {"record": "block", "name": "block_by_names", "hex": pack(block).hex(), "ok": {"count": 5}},
    {"record": "transactions", "name": "transactions_empty", "hex": pack({"list": [], "more": False}).hex(), "ok": {"count": 0}},
    {"record": "output", "name": "output_short", "hex": pack([]).hex(), "error": "invalid length 0, expected struct Output with 1 element"},
    {"record": "broadcast", "name": "broadcast_txid", "hex": pack(txid).hex(), "ok": {}},
]

with open("wamp_vectors.json", "w") as f:
    json.dump({"source": "generated by tests/amp/vectors/make_vectors.py with python3-msgpack; do not edit",
               "vectors": wamp}, f, indent=1)
with open("record_vectors.json", "w") as f:
    json.dump({"source": "generated by tests/amp/vectors/make_vectors.py with python3-msgpack; do not edit",
               "vectors": records}, f, indent=1)
