// How the Electrum client reads reply lines, against a scripted server on loopback: a line
// that arrives in pieces, lines that arrive together, and a line past the length limit.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <map>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "wallet_kit/electrum_client.h"

namespace corvanta::wallet_kit {
namespace {

using nlohmann::json;

/// Accepts one connection and answers each request line it reads with the next of
/// `script`, given the ids of that line's requests.
class ScriptedServer {
public:
    using Answer = std::function<void(int socket, const std::vector<std::uint64_t>& ids)>;

    explicit ScriptedServer(std::vector<Answer> script) : m_script{std::move(script)}
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listener, 1) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "no loopback listener";
        m_port = ntohs(address.sin_port);
        m_thread = std::jthread{[this] { serve(); }};
    }
    ~ScriptedServer() { ::close(m_listener); }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    [[nodiscard]] int port() const { return m_port; }
    /// The request lines read so far, in order.
    [[nodiscard]] std::vector<json> requests() const
    {
        const std::lock_guard lock{m_mutex};
        return m_requests;
    }

    static void send_all(int socket, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const auto sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

private:
    void serve()
    {
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0) return;
        std::string pending;
        char chunk[4096];
        for (const auto& answer : m_script) {
            std::size_t newline;
            while ((newline = pending.find('\n')) == std::string::npos) {
                const auto got = ::recv(socket, chunk, sizeof chunk, 0);
                if (got <= 0) {
                    ::close(socket);
                    return;
                }
                pending.append(chunk, static_cast<std::size_t>(got));
            }
            const auto request = json::parse(pending.substr(0, newline));
            pending.erase(0, newline + 1);
            {
                const std::lock_guard lock{m_mutex};
                m_requests.push_back(request);
            }
            std::vector<std::uint64_t> ids;
            for (const auto& item : request.is_array() ? request : json::array({request})) ids.push_back(item["id"]);
            answer(socket, ids);
        }
        // The client closes first; the last answer may still be on its way.
        while (::recv(socket, chunk, sizeof chunk, 0) > 0) {}
        ::close(socket);
    }

    std::vector<Answer> m_script;
    mutable std::mutex m_mutex;
    std::vector<json> m_requests;
    int m_listener = -1;
    int m_port = 0;
    std::jthread m_thread;
};

std::string reply(std::uint64_t id, const json& result)
{
    return json{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}}.dump();
}

TEST(ElectrumClient, ReadsLinesInPiecesAndTogetherAndRefusesOneOverTheLimit)
{
    const std::string hex(3000, 'a');
    ScriptedServer server{{
        // The version answer a few bytes at a time.
        [](int socket, const std::vector<std::uint64_t>& ids) {
        const std::string line = reply(ids.at(0), json::array({"double", "1.4"})) + "\n";
        for (std::size_t at = 0; at < line.size(); at += 7) {
            ScriptedServer::send_all(socket, std::string_view{line}.substr(at, 7));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        },
        // A notification and the batch's answer in one write, the answer's results in
        // another order than asked.
        [&](int socket, const std::vector<std::uint64_t>& ids) {
        std::string answer = R"({"jsonrpc":"2.0","method":"blockchain.headers.subscribe","params":[{}]})";
        answer +=
            "\n[" + reply(ids.at(2), hex) + "," + reply(ids.at(0), "00") + "," + reply(ids.at(1), nullptr) + "]\n";
        ScriptedServer::send_all(socket, answer);
    },
                          // Two megabytes and no end of line.
                          [](int socket, const std::vector<std::uint64_t>&) {
        ScriptedServer::send_all(socket, std::string(2u << 20, 'x'));
    },
        }};
    ElectrumOptions options;
    options.url = make_electrum_url("127.0.0.1:" + std::to_string(server.port()), false, false).value();
    options.timeout = std::chrono::seconds(30);
    options.max_line = 1u << 20;
    auto client = ElectrumClient::connect(options);
    ASSERT_TRUE(client) << client.error().text();

    auto results = (*client)->batch_call("server.ping", {json::array(), json::array(), json::array()});
    ASSERT_TRUE(results) << results.error().text();
    ASSERT_EQ(results->size(), 3u);
    EXPECT_EQ((*results)[0], "00");
    EXPECT_TRUE((*results)[1].is_null());
    EXPECT_EQ((*results)[2], hex);

    auto overlong = (*client)->call("server.ping", json::array());
    ASSERT_FALSE(overlong);
    EXPECT_EQ(overlong.error().text(), "electrum: reply line too long");
    EXPECT_FALSE((*client)->connected());
}

// A scan's download: histories a handler asks for go out at once, while the handler
// still runs, ahead of the transactions waiting for room in the pipeline (four lines
// ahead of the replies), and every line is handed over in the order sent, each text
// beside the id it was asked for.
TEST(ElectrumClient, ScanDownloadSendsHistoriesAheadOfWaitingTransactions)
{
    // Each answer: a text naming the request's id, or an empty history.
    const auto answer_all = [](int socket, const std::vector<std::uint64_t>& ids) {
        std::string line = "[";
        for (std::size_t i = 0; i < ids.size(); ++i)
            line += (i ? "," : "") + reply(ids[i], "0" + std::to_string(ids[i]));
        ScriptedServer::send_all(socket, line + "]\n");
    };
    const auto no_history = [](int socket, const std::vector<std::uint64_t>& ids) {
        std::string line = "[";
        for (std::size_t i = 0; i < ids.size(); ++i) line += (i ? "," : "") + reply(ids[i], json::array());
        ScriptedServer::send_all(socket, line + "]\n");
    };
    const auto version = [](int socket, const std::vector<std::uint64_t>& ids) {
        ScriptedServer::send_all(socket, reply(ids.at(0), json::array({"double", "1.4"})) + "\n");
    };
    ScriptedServer server{
        {version, no_history, answer_all, answer_all, answer_all, answer_all, no_history, answer_all}};
    ElectrumOptions options;
    options.url = make_electrum_url("127.0.0.1:" + std::to_string(server.port()), false, false).value();
    options.timeout = std::chrono::seconds(30);
    options.batch_size = 2;
    auto client = ElectrumClient::connect(options);
    ASSERT_TRUE(client) << client.error().text();

    std::vector<liquid::Txid> txids;
    for (char c : std::string{"0123456789"})
        txids.push_back(liquid::Txid::from_display_hex(std::string(64, c)).value());
    std::vector<std::string> delivered;  // "h<tag>/<first>" or the texts' txids
    std::map<std::string, std::string> texts;
    ElectrumClient::ScanHandlers handlers;
    handlers.histories = [&](std::size_t tag, std::size_t first, std::vector<std::vector<HistoryItem>> items, bool last,
                             ElectrumClient::ScanRequests& more) -> base::Result<void> {
        delivered.push_back("h" + std::to_string(tag) + "/" + std::to_string(first));
        EXPECT_TRUE(last);
        EXPECT_EQ(items.size(), tag == 7 ? 2u : 1u);
        if (tag != 7) return {};
        more.histories(8, {"c"});
        // It goes out now, not once this handler is done.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.requests().size() < 7 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(server.requests().size(), 7u);
        return {};
    };
    handlers.transactions = [&](std::span<const liquid::Txid> ids, std::vector<std::string> got,
                                ElectrumClient::ScanRequests&) -> base::Result<void> {
        EXPECT_EQ(ids.size(), got.size());
        for (std::size_t i = 0; i < ids.size() && i < got.size(); ++i) {
            delivered.push_back(ids[i].to_display_hex().substr(0, 1));
            texts[ids[i].to_display_hex()] = got[i];
        }
        return {};
    };
    auto done = (*client)->scan_download(
        [&](ElectrumClient::ScanRequests& more) -> base::Result<void> {
            more.histories(7, {"a", "b"});
            more.transactions(txids);
            return {};
        },
        handlers);
    ASSERT_TRUE(done) << done.error().text();
    EXPECT_EQ(delivered, (std::vector<std::string>{"h7/0", "0", "1", "2", "3", "4", "5", "6", "7", "h8/0", "8", "9"}));

    std::vector<std::string> sent;
    for (const auto& line : server.requests()) {
        const auto& first = line.is_array() ? line.at(0) : line;
        sent.push_back(first.at("method").get<std::string>() + "/" + std::to_string(line.is_array() ? line.size() : 1));
        if (first.at("method") != "blockchain.transaction.get") continue;
        for (const auto& request : line) {
            const auto id = request.at("id").get<std::uint64_t>();
            EXPECT_EQ(texts[request.at("params").at(0).get<std::string>()], "0" + std::to_string(id));
        }
    }
    const std::string tx = "blockchain.transaction.get/2";
    const std::string history = "blockchain.scripthash.get_history/";
    EXPECT_EQ(sent, (std::vector<std::string>{"server.version/1", history + "2", tx, tx, tx, tx, history + "1", tx}));
}

// What a scan's workers do with each served text: the bytes land where they are told, and
// a text is refused unless it is hex of that length that parses to the id asked for.
TEST(ElectrumClient, ReadTransactionTakesOnlyHexThatParsesToItsId)
{
    liquid::Transaction tx;
    liquid::TxIn in;
    in.prevout = liquid::OutPoint{liquid::Txid::from_display_hex(std::string(64, 'a')).value(), 1};
    tx.inputs.push_back(in);
    liquid::TxOut out;
    out.asset = liquid::ConfidentialAsset::from_id(liquid::AssetId::from_display_hex(std::string(64, '5')).value());
    out.value = liquid::ConfidentialValue::from_amount(liquid::Amount{1234});
    out.script_pubkey = liquid::Script{base::Bytes{0x51}};
    tx.outputs.push_back(out);
    const std::string hex = tx.to_hex().value();
    const auto bytes = tx.serialize().value();

    base::Bytes into(bytes.size());
    auto read = read_transaction(hex, tx.txid(), into);
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(into, bytes);
    EXPECT_EQ(read->txid(), tx.txid());

    std::string upper = hex;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(read_transaction(upper, tx.txid(), into));

    const std::string other_version = "03" + hex.substr(2);
    const std::string cut = hex.substr(0, hex.size() - 2);
    std::string not_hex = hex;
    not_hex[10] = 'g';
    struct Case {
        std::string text;
        std::size_t out_size;
        const char* error;
    };
    const Case cases[] = {
        {other_version, bytes.size(), "does not match its id"},
        {cut, bytes.size() - 1, "does not parse"},
        {not_hex, bytes.size(), "hex"},
        {hex, bytes.size() + 1, "hex"},
        {hex.substr(1), bytes.size(), "hex"},
    };
    for (const auto& c : cases) {
        base::Bytes buffer(c.out_size);
        auto refused = read_transaction(c.text, tx.txid(), buffer);
        ASSERT_FALSE(refused) << c.error;
        EXPECT_NE(refused.error().text().find(c.error), std::string::npos) << refused.error().text();
    }
}

}  // namespace
}  // namespace corvanta::wallet_kit
