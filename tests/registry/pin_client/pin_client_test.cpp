// PIN protection against the PIN-server double (tests/doubles/pin_server.mjs), which
// checks every request body byte for byte and speaks the protocol with its own key.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <source_location>
#include <sstream>
#include <string>
#include <thread>

#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "registry/pin_client/pin.h"
#include "tests/support/child_process.h"

namespace corvanta::registry::pin_client {
namespace {

using namespace std::chrono_literals;
// The phrase is 93 bytes long, which is not a multiple of 16, so encrypting it needs a partly
// filled last block as well as full ones.
constexpr std::string_view MNEMONIC =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// Owns the double's process and talks to it on two ways: a control channel for commands and the
// HTTP port the code under test uses. Tests compare some counters as absolute numbers, such as 4
// handshakes, so each test that needs a server constructs its own and keeps it alive for as long
// as its client is in use.
class PinServer {
public:
    PinServer() : m_peer{"pin_server.mjs"} {}
    // The default argument is evaluated where command() is called, so a test that calls it
    // directly passes its own line on to the peer. Calls that go through fault(), stats() or
    // client() carry the line inside that helper instead.
    nlohmann::json command(const nlohmann::json& cmd, std::source_location where = std::source_location::current())
    {
        return m_peer.control(cmd, 30s, where);
    }
    // The default count of 1 fits the way tests use it: a fault is armed right before a single
    // encrypt call.
    void fault(const std::string& mode, int count = 1) { command({{"cmd", "fault"}, {"mode", mode}, {"count", count}}); }
    nlohmann::json stats() { return command({{"cmd", "stats"}}); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_peer.port()); }
    // Asks the running double for its public key and builds a client from that key and the URL, so
    // nothing here depends on a fixed key. The result is a plain value whose settings a test may
    // change before use, as the unreachable and silent server tests do.
    PinClient client()
    {
        const auto key = liquid::PublicKey::from_hex(command({{"cmd", "pubkey"}}).get<std::string>());
        EXPECT_TRUE(key.has_value());
        PinClient c{url(), *key, std::nullopt};
        // Long enough for a healthy loopback exchange, yet a stuck one still ends the test soon.
        // The test of a silent server lowers it further.
        c.exchange_timeout = 5s;
        return c;
    }

private:
    test::LocalPeer m_peer;
};

// A loopback port nobody listens on.
std::string text_of(const base::SecretBytes& bytes) { return std::string{bytes.view()}; }

// Encrypts the same text under the same PIN twice, then opens both records. The second record is
// altered in ways a reader has to accept before it is opened.
TEST(PinClient, RoundTripWithPinnedRequestBodies)
{
    PinServer server;
    const auto client = server.client();
    const auto first = encrypt_pin_data(client, MNEMONIC, "123456");
    ASSERT_TRUE(first.has_value()) << first.error().text();
    const auto second = encrypt_pin_data(client, MNEMONIC, "123456");
    ASSERT_TRUE(second.has_value()) << second.error().text();

    // Members in order, lower-case hex of the fixed lengths.
    const auto json = nlohmann::ordered_json::parse(*first);
    // The order is visible because the record was parsed as ordered_json. A plain nlohmann::json
    // object sorts its keys, so this list would come out alphabetical whatever the writer did.
    std::vector<std::string> keys;
    for (const auto& [k, v] : json.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"encrypted_data", "pin_identifier", "salt", "hmac"}));
    // Two hex digits make a byte: the identifier and the hmac are 32 bytes each, the salt 16.
    EXPECT_EQ(json["pin_identifier"].get<std::string>().size(), 64u);
    EXPECT_EQ(json["salt"].get<std::string>().size(), 32u);
    EXPECT_EQ(json["hmac"].get<std::string>().size(), 64u);
    // 32 digits are one 16-byte block. The 93-byte phrase fills up to 96 bytes, so 192 digits, and
    // 192 % 32 is 0.
    EXPECT_EQ(json["encrypted_data"].get<std::string>().size() % 32, 0u);
    const auto other = nlohmann::json::parse(*second);
    // Equal input must not give equal output in any member. A salt or identifier reused between
    // records would show here.
    for (const char* member : {"encrypted_data", "pin_identifier", "salt", "hmac"})
        EXPECT_NE(json[member], other[member]) << member;

    const auto opened = decrypt_pin_data(client, *first, "123456");
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(text_of(*opened), MNEMONIC);
    // Upper-case hex and extra members read the same.
    auto upper = nlohmann::json::parse(*second);
    // The lambda copies the old salt out before the assignment replaces it. The salt is the one
    // member whose case changes; the others stay as written.
    upper["salt"] = [&] { auto s = upper["salt"].get<std::string>(); for (auto& c : s) c = static_cast<char>(std::toupper(c)); return s; }();
    upper["note"] = 1;
    const auto opened2 = decrypt_pin_data(client, upper.dump(), "123456");
    ASSERT_TRUE(opened2.has_value()) << opened2.error().text();
    EXPECT_EQ(text_of(*opened2), MNEMONIC);

    // Two encrypts and two decrypts, with one handshake and one call for each, make 4 and 4. An
    // empty "rejected" list means the double found no fault in the request bodies.
    const auto stats = server.stats();
    EXPECT_TRUE(stats["rejected"].empty()) << stats.dump();
    EXPECT_EQ(stats["handshakes"], 4);
    EXPECT_EQ(stats["calls"], 4);
}

// Empty content is valid input: it gives a normal record and comes back as an empty value, not as
// an error.
TEST(PinClient, EmptyDataIsOnePaddingBlock)
{
    PinServer server;
    const auto client = server.client();
    const auto record = encrypt_pin_data(client, "", "0000");
    ASSERT_TRUE(record.has_value());
    // 32 hex digits are 16 bytes, a whole block although there was no data to put in it.
    EXPECT_EQ(nlohmann::json::parse(*record)["encrypted_data"].get<std::string>().size(), 32u);
    const auto opened = decrypt_pin_data(client, *record, "0000");
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->empty());
}

// Covers a record with its hmac, one whose hmac is null and one with no hmac member at all. A
// wrong PIN has to give the same text in the first two cases, and the right PIN has to open the
// third.
TEST(PinClient, WrongPinIsWrongPinWithAndWithoutHmac)
{
    PinServer server;
    const auto client = server.client();
    const auto record = encrypt_pin_data(client, MNEMONIC, "1111");
    ASSERT_TRUE(record.has_value());
    const auto wrong = decrypt_pin_data(client, *record, "2222");
    ASSERT_FALSE(wrong.has_value());
    EXPECT_EQ(wrong.error().text(), "Wrong pin");
    EXPECT_EQ(wrong.error().code(), 1);

    // Without an hmac only the padding would catch a wrong key; noise that passes it must
    // still not come back as the mnemonic's replacement.
    // Fresh records, so the double's attempt limit never deletes the entry under test.
    for (int i = 0; i < 6; ++i) {
        const auto fresh = encrypt_pin_data(client, MNEMONIC, "1111");
        ASSERT_TRUE(fresh.has_value());
        auto stripped = nlohmann::json::parse(*fresh);
        // A null hmac keeps the member but removes the value. The erase further down covers the
        // other form, where the member itself is gone.
        stripped["hmac"] = nullptr;
        const auto again = decrypt_pin_data(client, stripped.dump(), "2222");
        ASSERT_FALSE(again.has_value()) << "a wrong PIN opened a record without hmac";
        EXPECT_EQ(again.error().text(), "Wrong pin");
    }
    // The first record has seen a single wrong PIN so far, below the double's limit of three, so
    // its server entry still exists and the right PIN can open it.
    auto no_hmac = nlohmann::json::parse(*record);
    no_hmac.erase("hmac");
    const auto right = decrypt_pin_data(client, no_hmac.dump(), "1111");
    ASSERT_TRUE(right.has_value()) << right.error().text();
    EXPECT_EQ(text_of(*right), MNEMONIC);
}

// Follows the double's count of wrong PINs: one wrong makes 1, the right PIN sets it back to 0,
// then three wrong ones reach 3 and the entry goes. Without the reset the entry would be gone one
// attempt earlier.
TEST(PinClient, ServerForgetsTheEntryAfterThreeWrongPins)
{
    PinServer server;
    const auto client = server.client();
    const auto record = encrypt_pin_data(client, MNEMONIC, "1111");
    ASSERT_TRUE(record.has_value());
    ASSERT_TRUE(decrypt_pin_data(client, *record, "9").error().kind == PinErrorKind::WrongPin);
    ASSERT_TRUE(decrypt_pin_data(client, *record, "1111").has_value());  // a good PIN resets the count
    // The attempt that removes the entry answers like the two before it, with code 1, so a caller
    // gets no special sign that it was the last.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(decrypt_pin_data(client, *record, "9").error().code(), 1);
    EXPECT_EQ(server.stats()["entries"], 0);
    // Once the entry is gone, even the right PIN reports "Wrong pin". Callers can't tell a lost
    // entry from a mistyped PIN by this error.
    EXPECT_EQ(decrypt_pin_data(client, *record, "1111").error().text(), "Wrong pin");
}

// Encrypting and decrypting both start with the handshake, so both report the same failure when
// nothing answers.
TEST(PinClient, UnreachableServerIsANetworkError)
{
    PinServer server;
    // The client has to be made while it still points at the double, because client() fetches the
    // key from it. The URL is swapped for an unused port afterwards.
    auto client = server.client();
    client.base_url = "http://127.0.0.1:" + std::to_string(test::free_port());
    const auto enc = encrypt_pin_data(client, MNEMONIC, "1");
    ASSERT_FALSE(enc.has_value());
    EXPECT_EQ(enc.error().text(), "Network error: Failed handshake with PIN server");
    // Well formed on purpose: one block of data, a 32-byte identifier, a 16-byte salt and a null
    // hmac. A record that broke a format rule would stop with code 3 before the network was tried.
    const std::string record =
        R"({"encrypted_data":"00000000000000000000000000000000","pin_identifier":")" + std::string(63, '0') +
        R"(1","salt":")" + std::string(32, '0') + R"(","hmac":null})";
    const auto dec = decrypt_pin_data(client, record, "1");
    ASSERT_FALSE(dec.has_value());
    EXPECT_EQ(dec.error().text(), "Network error: Failed handshake with PIN server");
    EXPECT_EQ(dec.error().code(), 2);
}

// A server that accepts a request and never answers counts as a network failure, code 2, once the
// client's own time limit runs out.
TEST(PinClient, SilentServerIsBoundedByTheTimeOut)
{
    PinServer server;
    auto client = server.client();
    // Lowered from the helper's 5s so that the test spends well under a second waiting.
    client.exchange_timeout = 300ms;
    server.fault("hang");
    const auto enc = encrypt_pin_data(client, MNEMONIC, "1");
    ASSERT_FALSE(enc.has_value());
    EXPECT_EQ(enc.error().code(), 2);
}

// The record is checked in full before the first connection, so a damaged one gives code 3 and
// costs no attempt at the server.
TEST(PinClient, DamagedRecordsAreInvalidDataAndSendNothing)
{
    PinServer server;
    const auto client = server.client();
    const std::string id(64, '1');
    // The repeated member is the least obvious case: a plain nlohmann parse keeps the last of two
    // equal keys without complaint, so refusing it takes a check of its own.
    const struct {
        std::string json;
        std::string why;
    } cases[] = {
        {R"({"encrypted_data":"00","pin_identifier":")" + id + R"(","salt":")" + std::string(30, '0') + R"("})", "short salt"},
        {R"({"encrypted_data":"0g","pin_identifier":")" + id + R"(","salt":")" + std::string(32, '0') + R"("})", "bad hex"},
        {R"({"pin_identifier":")" + id + R"(","salt":")" + std::string(32, '0') + R"("})", "missing member"},
        {R"({"encrypted_data":"00","encrypted_data":"00","pin_identifier":")" + id + R"(","salt":")" +
             std::string(32, '0') + R"("})",
         "repeated member"},
        {R"({"encrypted_data":"00","pin_identifier":")" + id + R"(","salt":")" + std::string(32, '0') +
             R"(","hmac":"00"})",
         "short hmac"},
        {"not json", "not json"},
    };
    for (const auto& c : cases) {
        const auto result = decrypt_pin_data(client, c.json, "1");
        ASSERT_FALSE(result.has_value()) << c.why;
        EXPECT_EQ(result.error().code(), 3) << c.why;
        EXPECT_TRUE(result.error().text().starts_with("Invalid data: Can't decrypt PinData: ")) << result.error().text();
    }
    // Still zero after all the cases, which shows that none of them got as far as the handshake.
    EXPECT_EQ(server.stats()["handshakes"], 0);
}

// Encryption takes arbitrary bytes; the UTF-8 rule applies when a record is opened. The PIN is
// right here, so the failure is about the content and has code 3, not 1.
TEST(PinClient, ContentThatIsNotUtf8)
{
    PinServer server;
    const auto client = server.client();
    const auto record = encrypt_pin_data(client, std::string_view{"\xff\xfe", 2}, "5");
    ASSERT_TRUE(record.has_value());
    const auto opened = decrypt_pin_data(client, *record, "5");
    ASSERT_FALSE(opened.has_value());
    EXPECT_TRUE(opened.error().text().starts_with("Invalid data: Invalid utf8 decrypted: ")) << opened.error().text();
    EXPECT_EQ(opened.error().code(), 3);
}

// Arms one fault per case and checks two things: which error the caller sees, and whether the
// second request of the exchange went out at all.
TEST(PinClient, ServerFaults)
{
    // Failures in the handshake must stop before the call, hence false. For a reply's hmac the
    // wrong length is invalid data but the wrong value is a network error, and bad padding reads
    // as "Wrong pin" even while encrypting.
    const struct {
        std::string mode;
        std::string text;  // "" when the operation succeeds
        bool call_sent;
    } cases[] = {
        {"handshake_500", "Network error: Failed handshake with PIN server", false},
        {"handshake_not_json", "Invalid data: ", false},
        {"handshake_other_key", "Invalid data: signature failed verification", false},
        {"handshake_uncompressed", "", true},
        {"call_404", "Network error: Failed calling the PIN server", true},
        {"reply_huge", "Network error: Failed calling the PIN server", true},
        {"reply_short_hmac", "Invalid data: Invalid HMAC", true},
        {"reply_bad_hmac", "Network error: Received an invalid response from the PIN server", true},
        {"reply_short_key", "Network error: Received an invalid response from the PIN server", true},
        {"reply_bad_padding", "Wrong pin", true},
    };
    PinServer server;
    const auto client = server.client();
    for (const auto& c : cases) {
        // One server runs through all the cases, so its counter keeps growing. The difference
        // around a single operation tells whether that operation sent a call.
        const auto calls_before = server.stats()["calls"].get<int>();
        server.fault(c.mode);
        const auto result = encrypt_pin_data(client, MNEMONIC, "42");
        // Success needs its own branch, since error() may not be read on a result that holds a
        // value. The message streamed after EXPECT_TRUE is evaluated only if the check fails, when
        // there is an error to read.
        if (c.text.empty()) {
            EXPECT_TRUE(result.has_value()) << c.mode << ": " << result.error().text();
        } else {
            ASSERT_FALSE(result.has_value()) << c.mode;
            EXPECT_TRUE(result.error().text().starts_with(c.text)) << c.mode << ": " << result.error().text();
        }
        EXPECT_EQ(server.stats()["calls"].get<int>() - calls_before, c.call_sent ? 1 : 0) << c.mode;
    }
    EXPECT_TRUE(server.stats()["rejected"].empty());
}

// The environment belongs to the whole process, so the test unsets both variables at its end;
// otherwise later tests would go on using this server's address after it is gone.
TEST(PinClient, BuiltInServerWithLoopbackOverride)
{
    PinServer server;
    const auto key = server.command({{"cmd", "pubkey"}}).get<std::string>();
    // A non-loopback override is ignored: the key override goes with it.
    ::setenv("CORVANTA_PIN_SERVER_URL", "https://pin.example.com", 1);
    ::setenv("CORVANTA_PIN_SERVER_PUBKEY", key.c_str(), 1);
    EXPECT_EQ(server_settings().base_url, CORVANTA_PIN_SERVER_DEFAULT_URL);
    ::setenv("CORVANTA_PIN_SERVER_URL", server.url().c_str(), 1);
    // The second read sees the changed variable, so the settings are not frozen by the first call.
    EXPECT_EQ(server_settings().base_url, server.url());

    // These overloads take no client. They find the server through the settings just checked, so
    // the round trip also proves that the overriding key is used.
    const auto record = encrypt_pin_data(MNEMONIC, "77", std::nullopt);
    ASSERT_TRUE(record.has_value()) << record.error().text();
    const auto opened = decrypt_pin_data(*record, "77", std::nullopt);
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(text_of(*opened), MNEMONIC);
    ::unsetenv("CORVANTA_PIN_SERVER_URL");
    ::unsetenv("CORVANTA_PIN_SERVER_PUBKEY");
}

// A server key of the loopback override that does not read cannot be used: the stop says so
// in the log, not only on the standard error stream.
TEST(PinClientDeathTest, AnOverrideKeyThatDoesNotReadStopsWithThePanicLine)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs that overlap out of each other's log. Removing
    // the directory first clears what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("corvanta_pin_stop_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The block runs in a child process. Its environment changes end with it, so there is nothing
    // to unset here, while the log file it wrote stays on disk. The pattern is matched against the
    // child's standard error.
    EXPECT_DEATH(
        {
            common::log::open_log_files(dir, "corvanta");
            common::panic_handler::install();
            ::setenv("CORVANTA_PIN_SERVER_URL", "http://127.0.0.1:9", 1);
            ::setenv("CORVANTA_PIN_SERVER_PUBKEY", "02zz", 1);
            (void)server_settings();
        },
        "panic: const must be valid at .*registry/pin_client/pin.cpp:[0-9]+");
    // The parent reads the file after the child has died, so the panic line must have reached the
    // disk before the process ended.
    std::ifstream in{dir / "corvanta.log"};
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("] ERROR corvanta_common::panic_handler panic: const must be valid"), std::string::npos)
        << log.str();
    fs::remove_all(dir);
}

// The worker's requests through the built-in (overridden) server, directly and through
// a SOCKS5 proxy, with the record as the UI keeps it.
TEST(PinClient, WorkerRequestsDirectAndThroughAProxy)
{
    PinServer server;
    const auto key = server.command({{"cmd", "pubkey"}}).get<std::string>();
    ::setenv("CORVANTA_PIN_SERVER_URL", server.url().c_str(), 1);
    ::setenv("CORVANTA_PIN_SERVER_PUBKEY", key.c_str(), 1);

    // The request form returns the record as separate texts instead of one JSON string, with the
    // same lengths: 32 digits of salt, 64 of identifier.
    const auto texts = encrypt_pin_request(MNEMONIC, "2468", std::nullopt);
    ASSERT_TRUE(texts.has_value()) << texts.error().text();
    EXPECT_EQ(texts->salt.size(), 32u);
    EXPECT_EQ(texts->pin_identifier.size(), 64u);
    ASSERT_TRUE(texts->hmac.has_value());
    const auto opened = decrypt_pin_request("2468", *texts, std::nullopt);
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(text_of(*opened), MNEMONIC);
    auto empty_hmac = *texts;
    empty_hmac.hmac = "";
    EXPECT_EQ(text_of(*decrypt_pin_request("2468", empty_hmac, std::nullopt)), MNEMONIC);
    auto short_salt = *texts;
    // 30 digits are 15 bytes, one short. The separate texts meet the same refusal as a damaged
    // JSON record.
    short_salt.salt.resize(30);
    const auto bad = decrypt_pin_request("2468", short_salt, std::nullopt);
    ASSERT_FALSE(bad.has_value());
    EXPECT_TRUE(bad.error().text().starts_with("Invalid data: Can't decrypt PinData: ")) << bad.error().text();

    // An unusable proxy is bad input, code 3, and not a network failure.
    const auto bad_proxy = encrypt_pin_request(MNEMONIC, "1", ProxyHost{"not a host", 0});
    ASSERT_FALSE(bad_proxy.has_value());
    EXPECT_TRUE(bad_proxy.error().text().starts_with("Invalid data: Invalid proxy: ")) << bad_proxy.error().text();
    EXPECT_EQ(bad_proxy.error().code(), 3);

    const int proxy_port = test::free_port();
    test::ChildProcess socks{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(proxy_port)}};
    // The optional lets the result start out unset and outlive the loop. That makes two layers, so
    // **proxied opens first the optional and then the expected.
    std::optional<std::expected<PinRecordTexts, PinError>> proxied;
    // At most 50 pauses of 100ms, about 5s plus the time of the attempts themselves. The last
    // result is kept, so its error can be shown if the proxy never came up.
    for (int attempt = 0; attempt < 50; ++attempt) {  // until the proxy listens
        proxied = encrypt_pin_request(MNEMONIC, "1357", ProxyHost{"127.0.0.1", proxy_port});
        if (proxied->has_value()) break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(proxied->has_value()) << proxied->error().text();
    const auto via_proxy = decrypt_pin_request("1357", **proxied, ProxyHost{"127.0.0.1", proxy_port});
    ASSERT_TRUE(via_proxy.has_value()) << via_proxy.error().text();
    EXPECT_EQ(text_of(*via_proxy), MNEMONIC);
    // The PIN server is still running at this point. A failure after the proxy is gone therefore
    // shows that the request does not fall back to a direct connection.
    socks.kill();
    const auto proxy_gone = decrypt_pin_request("1357", **proxied, ProxyHost{"127.0.0.1", proxy_port});
    ASSERT_FALSE(proxy_gone.has_value());
    EXPECT_EQ(proxy_gone.error().text(), "Network error: Failed handshake with PIN server");
    ::unsetenv("CORVANTA_PIN_SERVER_URL");
    ::unsetenv("CORVANTA_PIN_SERVER_PUBKEY");
}

TEST(PinErrors, ClientFailuresMapToThreeClasses)
{
    // The detail "odd" tells which kinds pass it on: the hex, JSON and secp256k1 kinds show it
    // after "Invalid data: ", while the others replace it with a fixed text.
    const struct {
        ErrorKind kind;
        int code;
        std::string text;
    } cases[] = {
        {ErrorKind::Decryption, 1, "Wrong pin"},
        {ErrorKind::InvalidPin, 1, "Wrong pin"},
        {ErrorKind::HandshakeFailed, 2, "Network error: Failed handshake with PIN server"},
        {ErrorKind::InvalidResponse, 2, "Network error: Received an invalid response from the PIN server"},
        {ErrorKind::ServerCallFailed, 2, "Network error: Failed calling the PIN server"},
        {ErrorKind::BitcoinHexToBytesError, 3, "Invalid data: odd"},
        {ErrorKind::InvalidHmac, 3, "Invalid data: Invalid HMAC"},
        {ErrorKind::Json, 3, "Invalid data: odd"},
        {ErrorKind::Secp256k1, 3, "Invalid data: odd"},
    };
    for (const auto& c : cases) {
        const auto mapped = to_pin_error(Error{c.kind, "odd"});
        EXPECT_EQ(mapped.code(), c.code);
        EXPECT_EQ(mapped.text(), c.text);
    }
}

TEST(PinErrors, Utf8Validation)
{
    // The refused rows are, in order: an overlong form, a surrogate (U+D800), a value past
    // U+10FFFF (U+110000), a three-byte sequence cut after two bytes, and a continuation byte with
    // no lead.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true}, {"\xc3\xa9", true}, {"\xf0\x9f\x98\x80", true}, {"\xc0\xaf", false},
        {"\xed\xa0\x80", false}, {"\xf4\x90\x80\x80", false}, {"\xe2\x82", false}, {"\x80", false},
    };
    // utf8_error returns a value when it finds a problem, hence the negation.
    for (const auto& c : cases) EXPECT_EQ(!utf8_error(base::as_bytes(c.bytes)).has_value(), c.valid) << c.bytes;
}

}  // namespace
}  // namespace corvanta::registry::pin_client
