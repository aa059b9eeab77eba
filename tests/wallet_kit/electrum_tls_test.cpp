// The Electrum client over TLS and through a SOCKS5 proxy against the double. The
// certificates come from a private test authority made with the openssl tool for this
// run; the client trusts it only through its extra CA file, so the system store alone
// accepts none of them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "liquid/tx/network.h"
#include "tests/common/ws/trading_double.h"
#include "tests/support/child_process.h"
#include "wallet_kit/signer.h"
#include "wallet_kit/wallet.h"

namespace corvanta::wallet_kit {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* MNEMONIC =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

struct KeyPair {
    std::string cert;
    std::string key;
};

/// Certificate authorities and server certificates in a temporary directory.
class TestCertificates {
public:
    TestCertificates() { fs::create_directories(m_dir); }
    ~TestCertificates() { fs::remove_all(m_dir); }
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    KeyPair authority(const std::string& name)
    {
        auto pair = files(name);
        run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj '/CN=" + name +
            "' -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign -keyout " +
            pair.key + " -out " + pair.cert);
        return pair;
    }

    /// A server certificate signed by `ca` for the subject alternative names given in
    /// openssl's form ("IP:127.0.0.1,DNS:localhost").
    KeyPair server(const KeyPair& ca, const std::string& name, const std::string& alt_names)
    {
        auto pair = files(name);
        run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj '/CN=" + name +
            "' -addext subjectAltName=" + alt_names + " -addext basicConstraints=CA:FALSE -CA " + ca.cert +
            " -CAkey " + ca.key + " -keyout " + pair.key + " -out " + pair.cert);
        return pair;
    }

    [[nodiscard]] const fs::path& dir() const { return m_dir; }

private:
    KeyPair files(const std::string& name)
    {
        auto base = m_dir / name;
        return {base.string() + ".pem", base.string() + ".key"};
    }
    static void run(const std::string& command)
    {
        ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
    }

    fs::path m_dir = fs::temp_directory_path() / ("kit-tls-" + std::to_string(::getpid()));
};

class ElectrumTls : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        certs = new TestCertificates;
        trusted_ca = certs->authority("test-ca");
        unknown_ca = certs->authority("unknown-ca");
        good = certs->server(trusted_ca, "good", "IP:127.0.0.1,DNS:localhost");
        foreign = certs->server(unknown_ca, "foreign", "IP:127.0.0.1,DNS:localhost");
        misnamed = certs->server(trusted_ca, "misnamed", "DNS:electrum.test");
    }
    static void TearDownTestSuite()
    {
        delete certs;
        certs = nullptr;
    }

    void SetUp() override
    {
        signer.emplace(SoftwareSigner::from_mnemonic(MNEMONIC, liquid::Network::liquid).value());
        dir = fs::temp_directory_path() / ("kit-tls-wallet-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        wallet = Wallet::open(liquid::Network::liquid, signer->descriptor(liquid::DescriptorScript::elwpkh).value(), dir)
                     .value();
        peer.control({{"cmd", "watch"}, {"slip77", signer->master_blinding_key().to_hex()}});
    }
    void TearDown() override
    {
        wallet.reset();
        fs::remove_all(dir);
    }

    /// A TLS listener of the double presenting `pair`; returns its port.
    std::uint16_t listen(const KeyPair& pair)
    {
        return peer.control({{"cmd", "listen_tls"}, {"cert", pair.cert}, {"key", pair.key}})["port"].get<std::uint16_t>();
    }

    static ElectrumOptions options(const std::string& host, std::uint16_t port, bool validate_domain,
                                   std::optional<std::string> ca_file, bool tls = true)
    {
        ElectrumOptions o;
        o.url = make_electrum_url(host + ":" + std::to_string(port), tls, validate_domain).value();
        o.timeout = std::chrono::seconds(15);
        o.ca_file = std::move(ca_file);
        return o;
    }

    std::uint64_t fund(std::uint32_t index, std::uint64_t value)
    {
        auto address = wallet->address(Chain::external, index).value();
        auto policy = peer.control({{"cmd", "policy_asset"}}).get<std::string>();
        peer.control({{"cmd", "fund"},
                      {"outputs", json::array({{{"address", address}, {"value", value}, {"asset", policy}}})},
                      {"mine", true}});
        return value;
    }

    std::uint64_t total() const
    {
        std::uint64_t sum = 0;
        for (const auto& [asset, value] : wallet->balance()) sum += value;
        return sum;
    }

    static TestCertificates* certs;
    static KeyPair trusted_ca;
    static KeyPair unknown_ca;
    static KeyPair good;
    static KeyPair foreign;
    static KeyPair misnamed;

    test::LocalPeer peer{"electrum.mjs", {"--network", "liquid"}};
    std::optional<SoftwareSigner> signer;
    fs::path dir;
    std::unique_ptr<Wallet> wallet;
};

TestCertificates* ElectrumTls::certs = nullptr;
KeyPair ElectrumTls::trusted_ca;
KeyPair ElectrumTls::unknown_ca;
KeyPair ElectrumTls::good;
KeyPair ElectrumTls::foreign;
KeyPair ElectrumTls::misnamed;

/// Waits (bounded) until something listens on the loopback port: a started proxy
/// needs a moment before it accepts.
bool accepts(std::uint16_t port)
{
    namespace asio = boost::asio;
    asio::io_context io;
    for (int attempt = 0; attempt < 100; ++attempt) {
        asio::ip::tcp::socket socket{io};
        boost::system::error_code ec;
        socket.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
        if (!ec) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// Expects `connect` to fail on the certificate, not on anything else.
void expect_certificate_refused(const ElectrumOptions& o, const std::string& why)
{
    auto client = ElectrumClient::connect(o);
    ASSERT_FALSE(client) << why;
    EXPECT_NE(client.error().text().find("TLS handshake"), std::string::npos) << why << ": " << client.error().text();
    EXPECT_NE(client.error().text().find("certificate verify failed"), std::string::npos)
        << why << ": " << client.error().text();
}

TEST_F(ElectrumTls, WalletSyncsOverTlsByNameAndByAddressAndAfterADroppedLink)
{
    auto expected = fund(0, 12000) + fund(3, 3400);
    auto port = listen(good);
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        auto client = ElectrumClient::connect(options(host, port, true, trusted_ca.cert));
        ASSERT_TRUE(client) << client.error().text();
        if (host == "localhost") {
            auto update = wallet->full_scan(**client);
            ASSERT_TRUE(update) << update.error().text();
            ASSERT_TRUE(*update);
            ASSERT_TRUE(wallet->apply_update(**update));
            EXPECT_EQ(total(), expected);
            EXPECT_EQ(wallet->utxos().size(), 2u);
        }

        // The double cuts every link; the next requests open a new TLS session and
        // pick up a payment that arrived meanwhile.
        peer.control({{"cmd", "fault"}, {"mode", "drop"}});
        peer.control({{"cmd", "fault"}, {"mode", "none"}});
        expected += fund(host == "localhost" ? 5 : 6, 777);
        auto update = wallet->full_scan(**client);
        if (!update) update = wallet->full_scan(**client);  // the first request may meet the dead link
        ASSERT_TRUE(update) << update.error().text();
        ASSERT_TRUE(*update);
        EXPECT_TRUE((*update)->has_new_transactions);
        ASSERT_TRUE(wallet->apply_update(**update));
        EXPECT_EQ(total(), expected);
        EXPECT_TRUE((*client)->connected());
    }
}

TEST_F(ElectrumTls, ACertificateFromAnUnknownAuthorityIsRefused)
{
    auto foreign_port = listen(foreign);
    auto good_port = listen(good);
    struct Case {
        const char* why;
        std::uint16_t port;
        bool validate_domain;
        std::optional<std::string> ca_file;
    };
    const Case cases[] = {
        {"another authority than the trusted one", foreign_port, true, trusted_ca.cert},
        {"another authority, names not checked", foreign_port, false, trusted_ca.cert},
        {"the test authority with the system store alone", good_port, true, std::nullopt},
        {"the test authority with the system store alone, names not checked", good_port, false, std::nullopt},
    };
    for (const auto& c : cases) expect_certificate_refused(options("localhost", c.port, c.validate_domain, c.ca_file), c.why);

    // The same server is accepted once its authority is trusted.
    auto client = ElectrumClient::connect(options("localhost", foreign_port, true, unknown_ca.cert));
    ASSERT_TRUE(client) << client.error().text();
    EXPECT_TRUE((*client)->tip());

    // An unreadable CA file is an error of its own, not a silent fall-back to the system store.
    auto missing = ElectrumClient::connect(options("localhost", good_port, true, (certs->dir() / "none.pem").string()));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().text().find("reading the trusted certificates"), std::string::npos) << missing.error().text();
}

TEST_F(ElectrumTls, AHostNameMismatchIsRefusedWhenDomainValidationIsOn)
{
    auto expected = fund(1, 5000);
    auto port = listen(misnamed);
    for (const std::string host : {"127.0.0.1", "localhost"})
        expect_certificate_refused(options(host, port, true, trusted_ca.cert), "reached as " + host);

    // The chain itself is sound: without the name check the server is accepted.
    auto client = ElectrumClient::connect(options("127.0.0.1", port, false, trusted_ca.cert));
    ASSERT_TRUE(client) << client.error().text();
    auto update = wallet->full_scan(**client);
    ASSERT_TRUE(update && *update);
    ASSERT_TRUE(wallet->apply_update(**update));
    EXPECT_EQ(total(), expected);
}

TEST_F(ElectrumTls, TheServerIsReachedOnlyThroughTheSocks5Proxy)
{
    auto expected = fund(2, 6100);
    auto tls_port = listen(good);
    test::Socks5Proxy proxy;
    ASSERT_TRUE(accepts(proxy.port()));
    struct Case {
        const char* host;
        std::uint16_t port;
        bool tls;
    };
    // "localhost" travels to the proxy as a name; the certificate is still checked against it.
    const Case cases[] = {{"127.0.0.1", static_cast<std::uint16_t>(peer.port()), false}, {"localhost", tls_port, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        auto o = options(c.host, c.port, c.tls, trusted_ca.cert, c.tls);
        o.socks5_proxy = proxy.address();
        auto client = ElectrumClient::connect(o);
        ASSERT_TRUE(client) << client.error().text();
        auto update = wallet->full_scan(**client);
        ASSERT_TRUE(update) << update.error().text();
        if (*update) {
            ASSERT_TRUE(wallet->apply_update(**update));
        }
        EXPECT_EQ(total(), expected);
    }

    // A proxy that is not there: the connection fails, it never goes around the proxy.
    auto o = options("127.0.0.1", static_cast<std::uint16_t>(peer.port()), false, std::nullopt, false);
    o.socks5_proxy = "127.0.0.1:" + std::to_string(test::free_port());
    auto refused = ElectrumClient::connect(o);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("connect"), std::string::npos) << refused.error().text();
}

}  // namespace
}  // namespace corvanta::wallet_kit
