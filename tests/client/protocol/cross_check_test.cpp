// Cross-check against python3-protobuf in both directions: its encodings of random
// To messages must decode here to what it reads from them, and our encodings of
// random From messages must read there as the values we encoded.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "client/protocol/codec.h"
#include "client/protocol/message_codec.h"
#include "tests/client/protocol/canonical.h"

namespace corvanta::client::protocol {
namespace {

// Runs a Python script as a child process and compares its view of the wire bytes with this
// codec's. In one direction the script supplies hex encodings with their canonical JSON, and the
// bytes are decoded here; in the other, Filler builds random From values whose encodings reach the
// script through a temporary file, one JSON object per line. Both sides reduce a message to
// canonical JSON, so values are compared rather than types. Both tests draw on test_seed, which
// prints the seed so that PROTOCOL_SEED can repeat a run.
std::uint64_t test_seed()
{
    const char* text = std::getenv("PROTOCOL_SEED");
    const std::uint64_t seed = text ? std::strtoull(text, nullptr, 10) : std::random_device{}();
    std::printf("PROTOCOL_SEED=%llu\n", static_cast<unsigned long long>(seed));
    return seed;
}

/// Runs a command and returns its standard output lines.
std::vector<std::string> run_lines(const std::string& command)
{
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    // With no pipe the result is empty, which the callers catch by comparing the line count before
    // they index into it.
    if (!pipe) return lines;
    std::string line;
    char buffer[65536];
    // fgets stops at a newline or after 65535 characters, so a longer line arrives in pieces and
    // is joined here until its newline comes. Text after the last newline is not returned.
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is emptied before the next piece
            // is appended.
            line.clear();
        }
    }
    // pclose waits for the command and gives its exit status. EXPECT rather than ASSERT lets the
    // lines read so far still be returned.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return lines;
}

// popen hands this text to a shell. Nothing is quoted, which lets decode-from pass a "<"
// redirection in args, but it also means the paths must hold no blanks or shell characters.
std::string oracle_command(const std::string& args)
{
    return std::string{CORVANTA_SYSTEM_PYTHON} + " " + PB_ORACLE_SCRIPT + " " + PB_PYTHON_DIR + " " + args;
}

TEST(CrossCheck, PythonEncodedRequestsDecodeIdentically)
{
    const auto seed = test_seed();
    const auto lines = run_lines(oracle_command("gen-to " + std::to_string(seed) + " 3000"));
    ASSERT_EQ(lines.size(), 3000u);
    int with_request = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto item = nlohmann::json::parse(lines[i]);
        const auto bytes = base::from_hex(item["hex"].get<std::string>());
        ASSERT_TRUE(bytes.has_value());
        auto to = decode_to_message(*bytes);
        ASSERT_TRUE(to.has_value()) << "case " << i << ": " << to.error().text() << "\n" << lines[i];
        ASSERT_EQ(test::canonical(*to), item["canonical"]) << "case " << i << "\n" << lines[i];
        if (to->msg.index() != 0) ++with_request;
    }
    // Alternative 0 is the unset one-of. Such messages pass the checks above without testing any
    // member, so a run must not consist largely of them.
    EXPECT_GT(with_request, 2000);
}

template <typename Variant, std::size_t... I>
void emplace_index(Variant& slot, std::size_t index, std::index_sequence<I...>)
{
    ((index == I ? (void)slot.template emplace<I>() : void()), ...);
}

/// Sets the one-of member with this index to its default.
template <typename Variant>
void emplace_index(Variant& slot, std::size_t index)
{
    emplace_index(slot, index, std::make_index_sequence<std::variant_size_v<Variant>>{});
}

// Fills any message with random values; enumerations only with their members
// (python3-protobuf keeps proto2 enumerations closed).
class Filler {
public:
    Filler(std::mt19937_64& rng, int depth) : m_rng{rng}, m_depth{depth} {}

    template <typename T>
    void field(const FieldInfo& info, T& value)
    {
        // In about 15 of 100 cases the field keeps its default, so unset plain fields are covered
        // as well.
        if (chance(85)) set(info, value);
    }
    template <typename T>
    void field(const FieldInfo& info, std::optional<T>& value)
    {
        // The optional is made present before it is filled, so it can end up present with a zero
        // or empty value, which must stay distinct from absent.
        if (chance(50)) set(info, value.emplace());
    }
    template <typename T>
    void field(const FieldInfo& info, std::vector<T>& list)
    {
        // Lists hold 0 to 3 elements down to depth 4 and none below it, which stops messages that
        // contain lists of messages from growing without end.
        const std::size_t count = m_depth > 4 ? 0 : pick(4);
        for (std::size_t i = 0; i < count; ++i) set(info, list.emplace_back());
    }
    void field(const FieldInfo&, std::map<std::string, double>& map)
    {
        // Up to four draws; a key drawn twice overwrites its earlier value, so the map may end up
        // smaller than count.
        const std::size_t count = pick(5);
        for (std::size_t i = 0; i < count; ++i) map[text()] = number();
    }
    template <typename Variant>
    void oneof(const OneofInfo&, Variant& slot)
    {
        if (!chance(90)) return;
        // pick(N - 1) gives 0 to N - 2, and adding 1 skips the monostate: with three alternatives
        // the index is 1 or 2.
        const std::size_t index = 1 + pick(std::variant_size_v<Variant> - 1);
        emplace_index(slot, index);
        std::visit(
            [&](auto& member) {
                // visit compiles this body for every alternative, and monostate has neither INFO
                // nor value, so that case must be discarded at compile time.
                if constexpr (!std::is_same_v<std::decay_t<decltype(member)>, std::monostate>) {
                    set(member.INFO, member.value);
                }
            },
            slot);
    }

private:
    bool chance(int percent) { return static_cast<int>(m_rng() % 100) < percent; }
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }
    template <typename T>
    T edge(std::initializer_list<T> values)
    {
        // The cast keeps the low bits of the 64-bit draw, so narrower types get values from their
        // whole range, negative ones included.
        if (chance(40)) return static_cast<T>(m_rng());
        return *(values.begin() + pick(values.size()));
    }
    double number()
    {
        static constexpr double INF = std::numeric_limits<double>::infinity();
        const double values[] = {0.0, -0.0, 1.0, 2.5, -1e-300, 1e300, 5e-324, INF, -INF,
                                 std::numeric_limits<double>::quiet_NaN()};
        if (chance(40)) return std::uniform_real_distribution<double>{-1e12, 1e12}(m_rng);
        return values[pick(std::size(values))];
    }
    std::string text()
    {
        // The explicit length 6 keeps the zero byte inside the string; built from the literal
        // alone it would end at "nul".
        static const std::string TEXTS[] = {
            "", "a", "L-BTC", "\xc3\xa9t\xc3\xa9", "\xf0\x9f\x98\x80 smile", std::string{"nul\0in", 6}, "\"q\\",
            "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"};
        return TEXTS[pick(std::size(TEXTS))];
    }

    void set(const FieldInfo& info, std::int32_t& v)
    {
        // Enumerations and plain integers share the int32_t type, so only the field's kind tells
        // them apart.
        if (info.kind == FieldKind::enumeration) {
            const auto values = enum_values_by_name(info.type_name);
            v = values[pick(values.size())].number;
        } else {
            v = edge<std::int32_t>({0, 1, -1, 127, 128, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()});
        }
    }
    void set(const FieldInfo&, std::uint32_t& v) { v = edge<std::uint32_t>({0, 1, 128, 0xffffffffu}); }
    void set(const FieldInfo&, std::int64_t& v)
    {
        v = edge<std::int64_t>({0, -1, 1, std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max()});
    }
    void set(const FieldInfo&, std::uint64_t& v)
    {
        v = edge<std::uint64_t>({0, 1, 2100000000000000, std::numeric_limits<std::uint64_t>::max()});
    }
    void set(const FieldInfo&, bool& v) { v = chance(50); }
    void set(const FieldInfo&, double& v) { v = number(); }
    void set(const FieldInfo&, std::string& v) { v = text(); }
    void set(const FieldInfo&, base::SecretBytes& v) { v = base::SecretBytes{std::string_view{text()}}; }
    template <typename M>
    void set(const FieldInfo&, M& message)
    {
        // The nested Filler shares the generator and goes one level deeper, which is what the
        // depth limit on lists counts.
        visit_fields(message, Filler{m_rng, m_depth + 1});
    }

    // Held by reference so that nested fillers continue one random sequence; a copy would repeat
    // the same draws in sibling messages.
    std::mt19937_64& m_rng;
    int m_depth;
};

// A map entry leaves out a value of either zero, so -0.0 reads back as 0.0.
nlohmann::json after_wire(nlohmann::json canonical, bool maps)
{
    if (!maps) return canonical;
    // The canonical form holds a double as the decimal text of its bits, so NaN compares equal to
    // itself and the two zeros differ: -0.0 is "9223372036854775808" and 0.0 is "0".
    const std::string negative_zero = std::to_string(std::bit_cast<std::uint64_t>(-0.0));
    for (auto& [member, payload] : canonical["msg"].items()) {
        for (auto& [name, map] : payload.items()) {
            for (auto& [key, value] : map.items()) {
                if (value == negative_zero) value = "0";
            }
        }
    }
    return canonical;
}

// Names the From members that carry maps. Another member with a map field has to be added here, or
// its negative zeros and its byte comparison would follow the rules for plain messages.
bool has_map(const From& from)
{
    return std::holds_alternative<From::Msg::PortfolioPrices>(from.msg) ||
           std::holds_alternative<From::Msg::ConversionRates>(from.msg);
}

TEST(CrossCheck, OurEventsDecodeInPython)
{
    std::mt19937_64 rng{test_seed()};
    std::vector<From> events;
    for (int i = 0; i < 3000; ++i) {
        From from;
        visit_fields(from, Filler{rng, 0});
        events.push_back(std::move(from));
    }
    // Every member of From appears at least once.
    for (std::size_t index = 1; index < std::variant_size_v<From::Msg::Variant>; ++index) {
        From from;
        emplace_index(from.msg, index);
        events.push_back(std::move(from));
    }

    // The process id keeps test processes that run at the same time from sharing a file.
    const auto input = std::filesystem::temp_directory_path() /
                       ("protocol_from_" + std::to_string(::getpid()) + ".jsonl");
    std::vector<base::Bytes> encodings;
    {
        // The inner scope closes the stream, so everything is flushed before the script reads the
        // file.
        std::ofstream out(input);
        for (const auto& from : events) {
            base::Bytes bytes;
            ASSERT_TRUE(encode_from_message(from, bytes).has_value());
            ASSERT_EQ(bytes.size(), encoded_from_len(from));
            out << nlohmann::json{{"hex", base::to_hex(bytes)}}.dump() << "\n";
            encodings.push_back(std::move(bytes));
        }
    }
    const auto lines = run_lines(oracle_command("decode-from < " + input.string()));
    // Removed before the assertions below, which return from the test on failure and would leave
    // the file behind.
    std::filesystem::remove(input);
    ASSERT_EQ(lines.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto item = nlohmann::json::parse(lines[i]);
        const auto ours = after_wire(test::canonical(events[i]), has_map(events[i]));
        ASSERT_EQ(item["canonical"], ours) << "case " << i << ": " << base::to_hex(encodings[i]);
        // Bytes agree too, except in maps: python3-protobuf writes an entry's empty key
        // and zero value, which we leave out.
        if (!has_map(events[i])) {
            ASSERT_EQ(item["reencoded"].get<std::string>(), base::to_hex(encodings[i])) << "case " << i;
        }
        // And our own decoder reads back what we wrote.
        auto back = decode_message<From>(encodings[i]);
        ASSERT_TRUE(back.has_value()) << back.error().text();
        // Compared with the adjusted form, because our decoder too reads an omitted map value back
        // as 0.0.
        ASSERT_EQ(test::canonical(*back), ours) << "case " << i;
    }
}

}  // namespace
}  // namespace corvanta::client::protocol
