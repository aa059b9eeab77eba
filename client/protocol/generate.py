#!/usr/bin/python3
"""Generates the library's message types and codec tables from the descriptor set of
proto/corvanta.proto (protoc --descriptor_set_out).

    generate.py <descriptor set> <output dir>

writes <output dir>/client/protocol/{messages.h, messages_visit.h, messages_codec.h,
messages_codec.cpp}. Run by the build; needs python3-protobuf (Debian's /usr/bin/python3).
"""
import os
import sys

from google.protobuf import descriptor_pb2

FDP = descriptor_pb2.FieldDescriptorProto

NAMESPACE = "corvanta::client::protocol"
ROOT = "::" + NAMESPACE

# String fields that hold secrets (mnemonics, PINs, descriptors carrying the master
# blinding key, the push token) live in base::SecretBytes, wiped when the message goes away.
SECRET_FIELDS = {
    "corvanta.proto.To.Login.mnemonic",
    "corvanta.proto.To.EncryptPin.pin",
    "corvanta.proto.To.EncryptPin.mnemonic",
    "corvanta.proto.To.DecryptPin.pin",
    "corvanta.proto.From.DecryptPin.mnemonic",
    "corvanta.proto.From.Login.LoginInfo.native_segwit_descriptor",
    "corvanta.proto.From.Login.LoginInfo.nested_segwit_descriptor",
    "corvanta.proto.To.UpdatePushToken.token",
}

CPP_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "class", "compl", "concept", "const", "consteval", "constexpr", "constinit",
    "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete", "do",
    "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not",
    "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true", "try",
    "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
    "wchar_t", "while", "xor", "xor_eq",
}

SCALARS = {
    FDP.TYPE_INT32: ("std::int32_t", "int32", 0),
    FDP.TYPE_UINT32: ("std::uint32_t", "uint32", 0),
    FDP.TYPE_INT64: ("std::int64_t", "int64", 0),
    FDP.TYPE_UINT64: ("std::uint64_t", "uint64", 0),
    FDP.TYPE_BOOL: ("bool", "boolean", 0),
    FDP.TYPE_DOUBLE: ("double", "float64", 1),
    FDP.TYPE_STRING: ("std::string", "string", 2),
    FDP.TYPE_ENUM: ("std::int32_t", "enumeration", 0),
    FDP.TYPE_MESSAGE: (None, "message", 2),
}


def member(name):
    return name + "_" if name in CPP_KEYWORDS else name


def upper_camel(name):
    return "".join(part[:1].upper() + part[1:] for part in name.split("_"))


def snake(name):
    out = []
    for i, c in enumerate(name):
        if c.isupper() and i > 0 and not name[i - 1].isupper():
            out.append("_")
        out.append(c.lower())
    return "".join(out)


class Enum:
    def __init__(self, proto, full, cpp):
        self.proto, self.full, self.cpp = proto, full, cpp
        self.values = [(v.name, v.number) for v in proto.value]


class Field:
    def __init__(self, proto, msg, schema):
        self.proto, self.msg = proto, msg
        self.name = proto.name
        self.cpp_name = member(proto.name)
        self.number = proto.number
        self.full = msg.full + "." + proto.name
        self.type_name = proto.type_name.lstrip(".")
        self.oneof = None
        self.is_map = False
        if proto.HasField("oneof_index") and not proto.proto3_optional:
            self.oneof = msg.proto.oneof_decl[proto.oneof_index].name
        scalar, kind, wire = SCALARS[proto.type]
        if self.full in SECRET_FIELDS:
            assert proto.type == FDP.TYPE_STRING, self.full
            scalar, kind = "base::SecretBytes", "secret"
        self.kind, self.wire = kind, wire
        self.value_type = scalar
        self.schema = schema

    def resolve(self):
        if self.proto.type == FDP.TYPE_MESSAGE and self.type_name in self.schema.map_entries:
            self.is_map = True
            self.kind = "map"
        if self.proto.type == FDP.TYPE_MESSAGE and not self.is_map:
            self.value_type = self.schema.messages[self.type_name].cpp
        if self.is_map:
            entry = self.schema.map_entries[self.type_name]
            key, value = entry.field
            assert key.type == FDP.TYPE_STRING and value.type == FDP.TYPE_DOUBLE, self.full
            self.value_type = "std::map<std::string, double>"

    @property
    def label(self):
        if self.is_map:
            return "map"
        if self.oneof is not None:
            return "oneof"
        return {FDP.LABEL_REQUIRED: "required", FDP.LABEL_OPTIONAL: "optional",
                FDP.LABEL_REPEATED: "repeated"}[self.proto.label]

    @property
    def storage(self):
        label = self.label
        if label == "optional":
            return "std::optional<%s>" % self.value_type
        if label == "repeated":
            return "std::vector<%s>" % self.value_type
        return self.value_type

    def default_init(self):
        if self.proto.type == FDP.TYPE_ENUM and self.label in ("required", "oneof"):
            enum = self.schema.enums[self.type_name]
            return "{%d}" % enum.values[0][1]
        if self.value_type in ("bool",):
            return "{false}"
        if self.value_type in ("std::int32_t", "std::uint32_t", "std::int64_t", "std::uint64_t"):
            return "{0}"
        if self.value_type == "double":
            return "{0.0}"
        return "{}"

    @property
    def key(self):
        wire = 2 if self.is_map else self.wire
        return (self.number << 3) | wire

    def info(self):
        tname = self.type_name if self.kind in ("enumeration", "message") else ""
        return "FieldInfo{\"%s\", %d, FieldKind::%s, FieldLabel::%s, \"%s\"}" % (
            self.name, self.number, self.kind, self.label, tname)


class Message:
    def __init__(self, proto, full, cpp, parent, schema):
        self.proto, self.full, self.cpp, self.parent = proto, full, cpp, parent
        self.name = proto.name
        self.children = []
        self.enums = []
        self.fields = [Field(f, self, schema) for f in proto.field]
        self.oneofs = [o.name for o in proto.oneof_decl]

    def deps(self):
        """Full names of messages this one (or any descendant) holds by value."""
        out = set()
        for f in self.fields:
            if f.proto.type == FDP.TYPE_MESSAGE and not f.is_map:
                out.add(f.type_name)
        for c in self.children:
            out |= c.deps()
        return out


class Schema:
    def __init__(self, fds):
        self.messages, self.enums, self.map_entries = {}, {}, {}
        self.top_messages, self.top_enums = [], []
        (fd,) = [f for f in fds.file if f.name.endswith("corvanta.proto")]
        self.package = fd.package
        for e in fd.enum_type:
            en = Enum(e, fd.package + "." + e.name, ROOT + "::" + e.name)
            self.enums[en.full] = en
            self.top_enums.append(en)
        for m in fd.message_type:
            self.top_messages.append(self._add(m, fd.package, ROOT, None))
        for m in self.messages.values():
            for f in m.fields:
                f.resolve()

    def _add(self, proto, scope, cpp_scope, parent):
        full = scope + "." + proto.name
        if proto.options.map_entry:
            self.map_entries[full] = proto
            return None
        msg = Message(proto, full, cpp_scope + "::" + proto.name, parent, self)
        self.messages[full] = msg
        for e in proto.enum_type:
            en = Enum(e, full + "." + e.name, msg.cpp + "::" + e.name)
            self.enums[en.full] = en
            msg.enums.append(en)
        for n in proto.nested_type:
            child = self._add(n, full, msg.cpp, msg)
            if child:
                msg.children.append(child)
        return msg


def ordered(siblings, scope_full):
    """Siblings in an order where each comes after the siblings it holds by value."""
    by_full = {m.full: m for m in siblings}

    def sibling_of(name):
        # The sibling whose subtree contains `name`, if any.
        for full in by_full:
            if name == full or name.startswith(full + "."):
                return full
        return None

    done, out, visiting = set(), [], set()

    def visit(m):
        if m.full in done:
            return
        if m.full in visiting:
            raise SystemExit("message cycle through " + m.full)
        visiting.add(m.full)
        for d in sorted(m.deps()):
            s = sibling_of(d)
            if s and s != m.full:
                visit(by_full[s])
        visiting.discard(m.full)
        done.add(m.full)
        out.append(m)

    for m in siblings:
        visit(m)
    return out


def write_field_order(msg):
    """(field or oneof name) in wire order: ascending numbers, a one-of group at the
    place of its smallest member."""
    items = []
    seen = set()
    for f in msg.fields:
        if f.oneof is None:
            items.append((f.number, "field", f))
    for o in msg.oneofs:
        members = [f for f in msg.fields if f.oneof == o]
        items.append((min(f.number for f in members), "oneof", o))
    items.sort(key=lambda t: t[0])
    return items


def oneof_cpp(o):
    return upper_camel(o)


# ---------------------------------------------------------------------------
# messages.h
# ---------------------------------------------------------------------------

def emit_enum(en, indent):
    p = " " * indent
    lines = [p + "enum class %s : std::int32_t {" % en.proto.name]
    for name, number in en.values:
        lines.append(p + "    %s = %d," % (name, number))
    lines.append(p + "};")
    return lines


def emit_message(msg, schema, indent):
    p = " " * indent
    q = p + "    "
    lines = [p + "/// Message `%s`." % msg.full[len(schema.package) + 1:], p + "struct %s {" % msg.name]
    lines.append(q + "static constexpr std::string_view PROTO_NAME = \"%s\";" % msg.name)
    lines.append(q + "static constexpr std::string_view FULL_NAME = \"%s\";" % msg.full)
    for en in msg.enums:
        lines.append("")
        lines += emit_enum(en, indent + 4)
    children = ordered(msg.children, msg.full)
    taken = {c.name for c in children} | {e.proto.name for e in msg.enums}
    for c in children:
        lines.append("")
        lines += emit_message(c, schema, indent + 4)
    for o in msg.oneofs:
        group = oneof_cpp(o)
        if group in taken:
            raise SystemExit("one-of name %s clashes in %s" % (group, msg.full))
        taken.add(group)
        members = [f for f in msg.fields if f.oneof == o]
        lines.append("")
        lines.append(q + "/// Members of the one-of group `%s`; `%s` holds one of them or nothing." % (o, o))
        lines.append(q + "struct %s {" % group)
        alts = []
        for f in members:
            alt = upper_camel(f.name)
            alts.append(alt)
            lines.append(q + "    struct %s {" % alt)
            lines.append(q + "        static constexpr std::string_view VARIANT_NAME = \"%s\";" % alt)
            lines.append(q + "        static constexpr FieldInfo INFO = %s;" % f.info())
            lines.append(q + "        %s value%s;" % (f.value_type, f.default_init()))
            lines.append(q + "        bool operator==(const %s&) const = default;" % alt)
            lines.append(q + "    };")
        lines.append(q + "    using Variant = std::variant<std::monostate, %s>;" % ", ".join(alts))
        lines.append(q + "};")
    if msg.fields:
        lines.append("")
    for f in msg.fields:
        if f.oneof is None:
            lines.append(q + "%s %s%s;" % (f.storage, f.cpp_name, f.default_init() if f.label == "required" else "{}"))
    for o in msg.oneofs:
        lines.append(q + "%s::Variant %s;" % (oneof_cpp(o), member(o)))
    lines.append("")
    lines.append(q + "bool operator==(const %s&) const = default;" % msg.name)
    lines.append(p + "};")
    return lines


def all_enums(schema):
    return list(schema.enums.values())


def messages_h(schema):
    out = [
        "// generated by client/protocol/generate.py from proto/corvanta.proto - do not edit",
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstdint>",
        "#include <optional>",
        "#include <span>",
        "#include <string>",
        "#include <string_view>",
        "#include <map>",
        "#include <variant>",
        "#include <vector>",
        "",
        "#include \"base/secret.h\"",
        "#include \"client/protocol/field_info.h\"",
        "",
        "namespace %s {" % NAMESPACE,
        "",
    ]
    for en in schema.top_enums:
        out += emit_enum(en, 0)
        out.append("")
    for msg in ordered(schema.top_messages, schema.package):
        out += emit_message(msg, schema, 0)
        out.append("")
    for en in all_enums(schema):
        out.append("template <>")
        out.append("struct EnumTraits<%s> {" % en.cpp)
        out.append("    static constexpr std::string_view FULL_NAME = \"%s\";" % en.full)
        out.append("    static constexpr std::array<EnumValueInfo, %d> VALUES{{" % len(en.values))
        for name, number in en.values:
            out.append("        {\"%s\", %d}," % (name, number))
        out.append("    }};")
        out.append("};")
        out.append("")
    out.append("/// Members of the enumeration with this full schema name (FieldInfo::type_name),")
    out.append("/// in declaration order; empty for an unknown name.")
    out.append("[[nodiscard]] inline std::span<const EnumValueInfo> enum_values_by_name(std::string_view full_name)")
    out.append("{")
    for en in all_enums(schema):
        out.append("    if (full_name == EnumTraits<%s>::FULL_NAME) return EnumTraits<%s>::VALUES;" % (en.cpp, en.cpp))
    out.append("    return {};")
    out.append("}")
    out.append("")
    out.append("}  // namespace %s" % NAMESPACE)
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------
# messages_visit.h
# ---------------------------------------------------------------------------

def messages_visit_h(schema):
    out = [
        "// generated by client/protocol/generate.py from proto/corvanta.proto - do not edit",
        "#pragma once",
        "// visit_fields(message, visitor) calls, in the schema's declaration order,",
        "//   visitor.field(const FieldInfo&, value)   for every field outside one-of groups",
        "//                                            (value: T, std::optional<T>, std::vector<T> or the map),",
        "//   visitor.oneof(const OneofInfo&, variant) for every one-of group, after all other fields;",
        "//                                            each alternative has VARIANT_NAME, INFO and `value`.",
        "// The message may be const or not; the values are passed as references of the same constness.",
        "",
        "#include <concepts>",
        "#include <type_traits>",
        "",
        "#include \"client/protocol/messages.h\"",
        "",
        "namespace %s {" % NAMESPACE,
        "",
    ]
    for msg in schema.messages.values():
        out.append("template <typename Self, typename Visitor>")
        out.append("    requires std::same_as<std::remove_const_t<Self>, %s>" % msg.cpp)
        out.append("void visit_fields(Self& m, Visitor&& v)")
        out.append("{")
        if not msg.fields:
            out.append("    (void)m;")
            out.append("    (void)v;")
        for f in msg.fields:
            if f.oneof is None:
                out.append("    v.field(%s, m.%s);" % (f.info(), f.cpp_name))
        for o in msg.oneofs:
            out.append("    v.oneof(OneofInfo{\"%s\"}, m.%s);" % (o, member(o)))
        out.append("}")
        out.append("")
    out.append("}  // namespace %s" % NAMESPACE)
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------
# messages_codec.h / .cpp
# ---------------------------------------------------------------------------

def messages_codec_h(schema):
    out = [
        "// generated by client/protocol/generate.py from proto/corvanta.proto - do not edit",
        "#pragma once",
        "// Per-message wire code; found by argument-dependent lookup from client/protocol/wire.h.",
        "",
        "#include <cstddef>",
        "#include <cstdint>",
        "",
        "#include \"client/protocol/messages.h\"",
        "#include \"client/protocol/wire.h\"",
        "",
        "namespace %s {" % NAMESPACE,
        "",
    ]
    for msg in schema.messages.values():
        out.append("[[nodiscard]] bool merge_field(%s& m, std::uint32_t number, wire::WireType type, wire::Reader& r, int budget);" % msg.cpp)
        out.append("[[nodiscard]] std::size_t encoded_len(const %s& m);" % msg.cpp)
        out.append("void write_fields(const %s& m, wire::Writer& w);" % msg.cpp)
        out.append("")
    out.append("}  // namespace %s" % NAMESPACE)
    return "\n".join(out) + "\n"


def messages_codec_cpp(schema):
    out = [
        "// generated by client/protocol/generate.py from proto/corvanta.proto - do not edit",
        "#include \"client/protocol/messages_codec.h\"",
        "",
        "namespace %s {" % NAMESPACE,
        "",
        "using wire::WireType;",
        "",
    ]
    for msg in schema.messages.values():
        # merge
        out.append("bool merge_field(%s& m, std::uint32_t number, WireType type, wire::Reader& r, int budget)" % msg.cpp)
        out.append("{")
        if not msg.fields:
            out.append("    (void)m;")
        out.append("    switch (number) {")
        for f in sorted(msg.fields, key=lambda f: f.number):
            ctx = f.oneof if f.oneof is not None else f.name
            if f.oneof is not None:
                alt = "%s::%s::%s" % (msg.cpp, oneof_cpp(f.oneof), upper_camel(f.name))
                call = "wire::merge_oneof<%s>(m.%s, type, r, budget)" % (alt, member(f.oneof))
            elif f.is_map:
                call = "wire::merge_map(m.%s, type, r, budget)" % f.cpp_name
            else:
                call = "wire::merge_value(m.%s, type, r, budget)" % f.cpp_name
            out.append("    case %d:" % f.number)
            out.append("        if (!%s) return r.push(\"%s\", \"%s\");" % (call, msg.name, ctx))
            out.append("        return true;")
        out.append("    default: return r.skip_field(type, number, budget);")
        out.append("    }")
        out.append("}")
        out.append("")
        # length
        order = write_field_order(msg)
        out.append("std::size_t encoded_len(const %s& m)" % msg.cpp)
        out.append("{")
        if not order:
            out.append("    (void)m;")
        out.append("    std::size_t n = 0;")
        for _, kind, item in order:
            if kind == "field":
                out.append("    n += wire::field_len(%du, m.%s);" % (item.key, item.cpp_name))
            else:
                members = [f for f in msg.fields if f.oneof == item]
                out.append("    switch (m.%s.index()) {" % member(item))
                for i, f in enumerate(members, start=1):
                    out.append("    case %d: n += wire::field_len(%du, std::get<%d>(m.%s).value); break;" % (i, f.key, i, member(item)))
                out.append("    default: break;")
                out.append("    }")
        out.append("    return n;")
        out.append("}")
        out.append("")
        # write
        out.append("void write_fields(const %s& m, wire::Writer& w)" % msg.cpp)
        out.append("{")
        if not order:
            out.append("    (void)m;")
            out.append("    (void)w;")
        for _, kind, item in order:
            if kind == "field":
                out.append("    wire::write_field(w, %du, m.%s);" % (item.key, item.cpp_name))
            else:
                members = [f for f in msg.fields if f.oneof == item]
                out.append("    switch (m.%s.index()) {" % member(item))
                for i, f in enumerate(members, start=1):
                    out.append("    case %d: wire::write_field(w, %du, std::get<%d>(m.%s).value); break;" % (i, f.key, i, member(item)))
                out.append("    default: break;")
                out.append("    }")
        out.append("}")
        out.append("")
    out.append("}  // namespace %s" % NAMESPACE)
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    fds = descriptor_pb2.FileDescriptorSet()
    with open(sys.argv[1], "rb") as f:
        fds.ParseFromString(f.read())
    schema = Schema(fds)
    target = os.path.join(sys.argv[2], "client", "protocol")
    os.makedirs(target, exist_ok=True)
    files = {
        "messages.h": messages_h(schema),
        "messages_visit.h": messages_visit_h(schema),
        "messages_codec.h": messages_codec_h(schema),
        "messages_codec.cpp": messages_codec_cpp(schema),
    }
    for name, text in files.items():
        path = os.path.join(target, name)
        # Leave unchanged files alone so that the build does not recompile them.
        try:
            with open(path) as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
