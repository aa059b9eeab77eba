// PIN protection requests through the C interface against the PIN-server double: a round
// trip, a wrong PIN, an unreachable server and damaged records, each with the UI's texts.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;

// A loopback port nobody listens on.
class PinThroughFfi : public testing::Test, public FfiEvents {
protected:
    PinThroughFfi() : FfiEvents{{.keep_others = false}} {}

    // The server's address and public key are put into the environment before the client starts.
    // Both come from this test's own double, so they have to be asked for first; the key is given
    // 30 seconds, which also covers the time the double needs to come up.
    void SetUp() override
    {
        const auto key = peer.control({{"cmd", "pubkey"}}, 30s).get<std::string>();
        point_at(peer.port());
        ::setenv("CORVANTA_PIN_SERVER_PUBKEY", key.c_str(), 1);
        work_dir = fresh_work_dir("pin-ffi");
        client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
        recorder::drain();
    }
    void TearDown() override { remove_work_dir(work_dir); }

    // Changes the environment of the whole process and may be called again while the client runs.
    // UnreachableServerIsANetworkError depends on that to take the server away after a successful
    // request.
    static void point_at(int port)
    {
        ::setenv("CORVANTA_PIN_SERVER_URL", ("http://127.0.0.1:" + std::to_string(port)).c_str(), 1);
    }

    // Sends the PIN with the test mnemonic and waits for the answer. If none comes, a
    // default-constructed answer is returned, so callers must check which alternative it holds
    // before using it.
    From::EncryptPin encrypt(std::string_view pin)
    {
        ClientLibrary::get().send(client, To::Msg::EncryptPin{.value = {.pin = base::SecretBytes{pin},
                                                                        .mnemonic = base::SecretBytes{MNEMONIC}}});
        auto answer = wait_for<From::Msg::EncryptPin>();
        return answer ? std::move(*answer) : From::EncryptPin{};
    }
    // Hands the fields of `record` back as they are, so a test can damage one of them and see how
    // the client reports it.
    From::DecryptPin decrypt(std::string_view pin, const From::EncryptPin::Data& record)
    {
        ClientLibrary::get().send(client, To::Msg::DecryptPin{.value = {.pin = base::SecretBytes{pin},
                                                                        .salt = record.salt,
                                                                        .encrypted_data = record.encrypted_data,
                                                                        .pin_identifier = record.pin_identifier,
                                                                        .hmac = record.hmac}});
        auto answer = wait_for<From::Msg::DecryptPin>();
        return answer ? std::move(*answer) : From::DecryptPin{};
    }
    // Turns an answer into a text and code that can be compared in one step. The tests expect code
    // 1 for a wrong PIN, 2 for a network error and 3 for damaged data; a success gives "<no
    // error>" and 0, which matches none of them.
    static std::pair<std::string, std::int32_t> error_of(const From::DecryptPin& answer)
    {
        const auto* error = std::get_if<From::DecryptPin::Result::Error>(&answer.result);
        if (error == nullptr) return {"<no error>", 0};
        return {error->value.error_msg, error->value.error_code};
    }

    LocalPeer peer{"pin_server.mjs"};
    fs::path work_dir;
};

// All steps work on the one record made at the start, so each failure is due to the changed PIN or
// field and not to a different encryption.
TEST_F(PinThroughFfi, RoundTripWrongPinAndDamagedRecords)
{
    const auto encrypted = encrypt("123456");
    const auto* data = std::get_if<From::EncryptPin::Result::Data>(&encrypted.result);
    ASSERT_NE(data, nullptr);
    // The record must carry an hmac, or clearing it further down would test nothing.
    ASSERT_TRUE(data->value.hmac.has_value());

    const auto opened = decrypt("123456", data->value);
    const auto* mnemonic = std::get_if<From::DecryptPin::Result::Mnemonic>(&opened.result);
    ASSERT_NE(mnemonic, nullptr) << error_of(opened).first;
    EXPECT_EQ(mnemonic->value.view(), MNEMONIC);

    EXPECT_EQ(error_of(decrypt("654321", data->value)), (std::pair<std::string, std::int32_t>{"Wrong pin", 1}));

    // An empty hmac counts as absent: the record opens by its padding alone.
    auto without_hmac = data->value;
    without_hmac.hmac = "";
    EXPECT_TRUE(std::holds_alternative<From::DecryptPin::Result::Mnemonic>(decrypt("123456", without_hmac).result));

    // Each entry spoils a single field and leaves the others valid, so the error can only come
    // from that field.
    const struct {
        const char* name;
        std::function<void(From::EncryptPin::Data&)> damage;
    } damaged[] = {
        {"encrypted data not hex", [](auto& r) { r.encrypted_data = "zz"; }},
        {"salt too short", [](auto& r) { r.salt = "00"; }},
        {"pin identifier not hex", [](auto& r) { r.pin_identifier = "x"; }},
    };
    for (const auto& c : damaged) {
        // A fresh copy each time keeps the damage of one case out of the next.
        auto record = data->value;
        c.damage(record);
        const auto [text, code] = error_of(decrypt("123456", record));
        EXPECT_EQ(code, 3) << c.name << ": " << text;
        // Only the beginning is compared, as the rest of the text may differ from field to field.
        EXPECT_TRUE(text.starts_with("Invalid data: ")) << c.name << ": " << text;
    }
}

TEST_F(PinThroughFfi, UnreachableServerIsANetworkError)
{
    // Made while the server still answers, because the decrypt at the end needs a valid record:
    // with a damaged one it might fail for another reason than the network.
    const auto encrypted = encrypt("1111");
    const auto* data = std::get_if<From::EncryptPin::Result::Data>(&encrypted.result);
    ASSERT_NE(data, nullptr);

    // Nothing listens: the handshake, the first exchange, is what fails.
    point_at(free_port());
    // The same PIN worked a moment ago, so the server's address is the only thing that has
    // changed.
    const auto failed = encrypt("1111");
    const auto* error = std::get_if<From::EncryptPin::Result::Error>(&failed.result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->value, "Network error: Failed handshake with PIN server");
    // Decrypting reports the same text as encrypting, with code 2 added. That keeps an unreachable
    // server apart from a wrong PIN, which has code 1.
    EXPECT_EQ(error_of(decrypt("1111", data->value)),
              (std::pair<std::string, std::int32_t>{"Network error: Failed handshake with PIN server", 2}));
}

}  // namespace
}  // namespace corvanta::test
