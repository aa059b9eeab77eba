#!/usr/bin/python3
"""Independent side of the app-protocol cross-check, on python3-protobuf.

    pb_oracle.py <dir of corvanta_pb2.py> gen-to <seed> <count>
        prints one JSON line per random To: {"hex": wire bytes, "canonical": ...};
        the bytes come from python3-protobuf's encoder, sometimes with unknown
        fields or a second message appended, and the canonical form from its
        decoder's reading of exactly those bytes.
    pb_oracle.py <dir> decode-from
        reads JSON lines {"hex": ...} on stdin (encodings of From made by the
        library), prints {"canonical": ..., "reencoded": hex} per line.

The canonical form matches tests/client/protocol/canonical.h.
"""
import json
import random
import struct
import sys

sys.path.insert(0, sys.argv[1])
import corvanta_pb2  # noqa: E402
from google.protobuf import descriptor as D  # noqa: E402

FD = D.FieldDescriptor


def canonical_scalar(f, v):
    if f.type == FD.TYPE_DOUBLE:
        return str(struct.unpack("<Q", struct.pack("<d", v))[0])
    if f.type == FD.TYPE_BOOL:
        return bool(v)
    if f.type == FD.TYPE_STRING:
        return v.encode("utf-8").hex()
    if f.type == FD.TYPE_MESSAGE:
        return canonical(v)
    return str(int(v))


def is_map(f):
    return f.type == FD.TYPE_MESSAGE and f.message_type.GetOptions().map_entry


def canonical(msg):
    out = {}
    d = msg.DESCRIPTOR
    for f in d.fields:
        if f.containing_oneof is not None:
            continue
        v = getattr(msg, f.name)
        if is_map(f):
            vf = f.message_type.fields_by_name["value"]
            out[f.name] = {k.encode("utf-8").hex(): canonical_scalar(vf, x) for k, x in v.items()}
        elif f.label == FD.LABEL_REPEATED:
            out[f.name] = [canonical_scalar(f, x) for x in v]
        elif f.label == FD.LABEL_OPTIONAL and not msg.HasField(f.name):
            out[f.name] = None
        else:
            out[f.name] = canonical_scalar(f, v)
    for o in d.oneofs:
        which = msg.WhichOneof(o.name)
        if which is None:
            out[o.name] = None
        else:
            f = d.fields_by_name[which]
            out[o.name] = {which: canonical_scalar(f, getattr(msg, which))}
    return out


INT32 = [0, 1, -1, 127, 128, 2**31 - 1, -2**31, 300]
UINT32 = [0, 1, 127, 128, 2**32 - 1, 16384]
INT64 = [0, 1, -1, 2**63 - 1, -2**63, 2**35, -300]
UINT64 = [0, 1, 2**64 - 1, 2**63, 2**56, 21_000_000 * 10**8]
DOUBLES = [0.0, -0.0, 1.0, -2.5, 0.1, 1e300, -1e-300, 5e-324, float("inf"), float("-inf"), float("nan"), 1e16]
TEXTS = ["", "a", "abandon ability able", "Ünïcödé €", "𝄞 music", "nul\x00inside", "quote\" back\\slash",
         "x" * 200]


def rand_value(rng, f):
    t = f.type
    pick = rng.random() < 0.7
    if t == FD.TYPE_INT32:
        return rng.choice(INT32) if pick else rng.randint(-2**31, 2**31 - 1)
    if t == FD.TYPE_UINT32:
        return rng.choice(UINT32) if pick else rng.randint(0, 2**32 - 1)
    if t == FD.TYPE_INT64:
        return rng.choice(INT64) if pick else rng.randint(-2**63, 2**63 - 1)
    if t == FD.TYPE_UINT64:
        return rng.choice(UINT64) if pick else rng.randint(0, 2**64 - 1)
    if t == FD.TYPE_BOOL:
        return rng.random() < 0.5
    if t == FD.TYPE_DOUBLE:
        return rng.choice(DOUBLES) if pick else rng.uniform(-1e9, 1e9)
    if t == FD.TYPE_STRING:
        if pick:
            return rng.choice(TEXTS)
        return "".join(chr(rng.choice([rng.randint(32, 126), rng.randint(0xa0, 0xd7ff),
                                       rng.randint(0xe000, 0x10ffff)])) for _ in range(rng.randint(0, 12)))
    if t == FD.TYPE_ENUM:
        # python3-protobuf keeps proto2 enumerations closed: only members survive its decoder.
        return rng.choice(f.enum_type.values).number
    raise AssertionError(f.full_name)


def fill(rng, msg, depth):
    d = msg.DESCRIPTOR
    for o in d.oneofs:
        if rng.random() < 0.85:
            fill_field(rng, msg, rng.choice(o.fields), depth)
    for f in d.fields:
        if f.containing_oneof is not None:
            continue
        if f.label == FD.LABEL_REPEATED:
            for _ in range(rng.choice([0, 0, 1, 2, 3])):
                fill_field(rng, msg, f, depth)
        elif rng.random() < (0.85 if f.label == FD.LABEL_REQUIRED else 0.5):
            fill_field(rng, msg, f, depth)


def fill_field(rng, msg, f, depth):
    if is_map(f):
        vf = f.message_type.fields_by_name["value"]
        getattr(msg, f.name)[rand_value(rng, f.message_type.fields_by_name["key"])] = rand_value(rng, vf)
    elif f.type == FD.TYPE_MESSAGE:
        if f.label == FD.LABEL_REPEATED:
            child = getattr(msg, f.name).add()
        else:
            child = getattr(msg, f.name)
            child.SetInParent()
        fill(rng, child, depth + 1)
    elif f.label == FD.LABEL_REPEATED:
        getattr(msg, f.name).append(rand_value(rng, f))
    else:
        setattr(msg, f.name, rand_value(rng, f))


def varint(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def unknown_fields(rng):
    """A few fields with numbers To does not use, of every wire type."""
    out = b""
    for _ in range(rng.randint(1, 3)):
        number = rng.choice([16, 25, 99, 1000, 536870911])
        kind = rng.randint(0, 4)
        if kind == 0:
            out += varint(number << 3) + varint(rng.randint(0, 2**64 - 1))
        elif kind == 1:
            out += varint(number << 3 | 1) + bytes(rng.randrange(256) for _ in range(8))
        elif kind == 2:
            body = bytes(rng.randrange(256) for _ in range(rng.randint(0, 20)))
            out += varint(number << 3 | 2) + varint(len(body)) + body
        elif kind == 3:
            out += varint(number << 3 | 5) + bytes(rng.randrange(256) for _ in range(4))
        else:
            inner = varint(7 << 3) + varint(5) + varint(8 << 3 | 3) + varint(8 << 3 | 4)
            out += varint(number << 3 | 3) + inner + varint(number << 3 | 4)
    return out


def random_to(rng):
    msg = corvanta_pb2.To()
    fill(rng, msg, 0)
    return msg.SerializePartialToString()


def gen_to(seed, count):
    rng = random.Random(seed)
    for _ in range(count):
        data = random_to(rng)
        r = rng.random()
        if r < 0.15:
            data += random_to(rng)  # two requests: the last member wins, same members merge
        elif r < 0.3:
            data = unknown_fields(rng) + data + unknown_fields(rng)
        parsed = corvanta_pb2.To()
        parsed.ParseFromString(data)
        print(json.dumps({"hex": data.hex(), "canonical": canonical(parsed)}))


def decode_from():
    for line in sys.stdin:
        item = json.loads(line)
        msg = corvanta_pb2.From()
        msg.ParseFromString(bytes.fromhex(item["hex"]))
        print(json.dumps({"canonical": canonical(msg),
                          "reencoded": msg.SerializePartialToString(deterministic=True).hex()}))
        sys.stdout.flush()


def main():
    if sys.argv[2] == "gen-to":
        gen_to(int(sys.argv[3]), int(sys.argv[4]))
    elif sys.argv[2] == "decode-from":
        decode_from()
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
