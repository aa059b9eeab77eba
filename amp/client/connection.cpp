/*
 * Runs one logged-in connection as a single loop that takes frames, client commands and the
 * closing signal from one inbox queue, one input per pass. A command that needs the backend is
 * sent through amp_call, which files a continuation under the request id; the answer, an error,
 * the deadline or the end of the connection later removes that entry and runs it. The loop alone
 * works on the Connection state (requests, subscriptions, outputs, block height), so nothing here
 * takes a lock; the frame reader only pushes to the queue. A continuation that returns an error
 * ends the connection, while one that only replies with an error leaves it running.
 */
#include "amp/client/connection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket/error.hpp>
#include <fmt/format.h>

#include <limits>

#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "liquid/tx/address.h"

namespace corvanta::amp::detail {
namespace {

namespace asio = boost::asio;
using msgpack::Value;
using wamp::MODULE;

using Clock = std::chrono::steady_clock;

Value subaccount_arg(const Connection& c) { return Value::uint(c.keys.subaccount); }

// Sorts a failed read into the three ends a connection can have: a close frame, left for
// decode_msg to turn into an error; end of stream, flagged as eof; and anything else, kept as its
// message text. A value is returned on every path, which is why the callers dereference the result
// without testing it.
std::optional<Incoming> incoming_from_error(const boost::system::error_code& ec)
{
    Incoming in;
    // A close handshake carries no error text here: only the kind is set, so handle_incoming
    // passes it on to decode_msg like a received frame.
    if (ec == boost::beast::websocket::error::closed) {
        in.kind = wamp::FrameKind::close;
        return in;
    }
    // The peer may drop the stream under the WebSocket layer without a close frame. The running
    // loop treats this as a normal end, whereas recv_msg reports it as an error.
    if (ec == asio::error::eof || ec == boost::beast::http::error::end_of_stream) {
        in.eof = true;
        return in;
    }
    in.error = ec.message();
    return in;
}

template <typename T>
void reply(command::Reply<T>& sender, Result<T> value)
{
    sender.send(std::move(value));
}

}  // namespace

// Runs when the last client copy is gone. It queues a marker instead of closing the queue, because
// a closed queue makes the loop discard whatever it has just popped.
ClientShared::~ClientShared() { inbox->queue.push(Input{CommandsClosed{}}); }

// False means the queue no longer takes input, so the command was not handed over and no reply
// will come for it.
bool ClientShared::send(Command command) const { return inbox->queue.push(Input{std::move(command)}); }

// Closing the queue also wakes a loop that waits in pop_until; the loop tests closed() before
// looking at what it popped, so queued commands are dropped rather than run.
void ClientShared::close() const { inbox->queue.close(); }

// Encodes and writes one message. The bytes live in this coroutine's frame, so they stay valid for
// the whole asynchronous write.
asio::awaitable<Result<void>> send_msg(common::ws_stream::Stream& ws, const wamp::Msg& msg)
{
    base::Bytes bytes = wamp::encode_msg(msg);
    auto ec = co_await ws.write_binary(bytes);
    // Login calls carry signatures and passwords: the frame does not outlive the send.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    // Tested after the wipe, so the buffer is cleared when the write fails too.
    if (ec) co_return fail(Error::ws(ec.message()));
    co_return Result<void>{};
}

// Reads until a frame yields a message; for callers that wait for one answer directly instead of
// going through the inbox. It must not run beside read_frames on the same stream, as the two would
// compete for frames.
asio::awaitable<Result<wamp::Msg>> recv_msg(common::ws_stream::Stream& ws)
{
    for (;;) {
        boost::beast::flat_buffer buffer;
        bool is_text = false;
        const auto ec = co_await ws.read(buffer, is_text);
        if (ec) {
            const auto in = incoming_from_error(ec);
            if (in->eof) co_return fail(Error::protocol("connection closed unexpectedly"));
            if (in->error) co_return fail(Error::ws(*in->error));
            // Only the close case is left here. error() is taken without a test, so this relies on
            // decode_msg failing for a close frame.
            auto closed = wamp::decode_msg(wamp::FrameKind::close, {});
            co_return fail(closed.error());
        }
        const auto data = buffer.cdata();
        auto msg = wamp::decode_msg(is_text ? wamp::FrameKind::text : wamp::FrameKind::binary,
                                    {static_cast<const std::uint8_t*>(data.data()), data.size()});
        if (!msg) co_return fail(msg.error());
        // A frame can decode without error and still hold no message; the loop then reads the next
        // one.
        if (*msg) co_return std::move(**msg);
    }
}

// Sends a call and files its continuation; it returns once the frame is written, not when the
// answer comes. If the write fails the continuation is destroyed unrun, so a client waiting on it
// sees its reply channel close, and the returned error ends the loop.
asio::awaitable<Result<void>> amp_call(Connection& c, std::string procedure, wamp::Arguments args, TimeoutClass timeout,
                                       Continuation continuation)
{
    const wamp::WampId id = wamp::next_wamp_request_id();
    wamp::Dict options;
    options.push_back({"timeout", wamp::Arg::integer(30000)});
    wamp::msg::Call call{id, std::move(options), std::move(procedure), std::move(args), std::nullopt};
    auto sent = co_await send_msg(*c.ws, call);
    if (!sent) co_return sent;
    // The local deadline, which is separate from the timeout option sent to the backend. With the
    // default timings a normal call gets 60 seconds and a short one 5.
    const auto limit = timeout == TimeoutClass::normal ? c.timings.request : c.timings.short_request;
    // Filing the request after the write loses no answer: answers are matched by the loop, which
    // is suspended in this call, and read_frames meanwhile only queues what arrives.
    const auto [it, inserted] = c.requests.emplace(id, Request{std::move(continuation), Clock::now() + limit});
    (void)it;
    // emplace keeps an existing entry, so with a repeated id the new continuation would be lost
    // and the old one would get the wrong answer.
    if (!inserted) common::panic("assertion failed: old_request.is_none()");
    co_return Result<void>{};
}

// GCC 12 mishandles temporaries inside a co_await expression (a move-only lambda argument is
// destroyed while still owning its captures): continuations and argument lists are named
// variables before every co_await.

asio::awaitable<Result<void>> amp_vault_fund(Connection& c)
{
    // Asks for one more confidential address for the subaccount. The answer only adds it to
    // pending_ca; the loop uploads the collected addresses later. An error outcome, an unreadable
    // record or a failed derivation ends the connection.
    wamp::Arguments args{subaccount_arg(c), Value::boolean(true), Value::str("p2wsh")};
    Continuation continuation = [](Connection& conn, Result<wamp::Arguments> outcome) -> Result<void> {
            if (!outcome) return fail(outcome.error());
            auto record = read_first(*outcome, read_receive_address, "ReceiveAddress");
            if (!record) return fail(record.error());
            auto address = amp_address_for_pointer(conn.keys, record->pointer, record->branch);
            if (!address) return fail(address.error());
            // An address whose script the backend does not share would never be credited.
            if (address->witness_script != record->script) {
                CORVANTA_LOG(error, MODULE, "ca address refused: the backend's script differs for pointer {}",
                             record->pointer);
                // Success on purpose: the address is left out of pending_ca, but the connection
                // goes on.
                return {};
            }
            conn.pending_ca.push_back(std::move(*address));
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.vault.fund", std::move(args), TimeoutClass::normal, std::move(continuation));
}

namespace {

// Uses the same backend call as amp_vault_fund, but the address goes to the waiting client and not
// to pending_ca, and failures go to that client alone.
asio::awaitable<Result<void>> do_receive_address(Connection& c, command::ReceiveAddress cmd)
{
    wamp::Arguments args{subaccount_arg(c), Value::boolean(true), Value::str("p2wsh")};
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection& conn, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            // The comma expression replies first and then returns success. The caller gets the
            // error while the loop sees none, so one refused request does not end the connection;
            // the other commands below use the same form.
            if (!outcome) return reply(reply_to, Result<AmpAddressInfo>{fail(outcome.error())}), Result<void>{};
            auto record = read_first(*outcome, read_receive_address, "ReceiveAddress");
            if (!record) return reply(reply_to, Result<AmpAddressInfo>{fail(record.error())}), Result<void>{};
            auto address = amp_address_for_pointer(conn.keys, record->pointer, record->branch);
            if (address && address->witness_script != record->script) {
                // Never hand out an address the backend would not credit to the account.
                CORVANTA_LOG(error, MODULE, "receive address refused: the backend's script differs for pointer {}",
                             record->pointer);
                // Replaces the derived address with an error, so the single reply below serves
                // both outcomes and the debug line is skipped.
                address = fail(Error::protocol(
                    fmt::format("the backend's script differs for pointer {}", record->pointer)));
            }
            if (address) CORVANTA_LOG(debug, MODULE, "new address {}, pointer: {}", address->address, address->pointer);
            reply(reply_to, std::move(address));
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.vault.fund", std::move(args), TimeoutClass::normal, std::move(continuation));
}

// The backend's list serves only to find the highest pointer and its branch; the addresses
// themselves are derived again from the local keys, including pointers the list leaves out.
asio::awaitable<Result<void>> do_previous_addresses(Connection& c, command::PreviousAddresses cmd)
{
    wamp::Arguments args{subaccount_arg(c)};
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection& conn, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            using List = std::vector<AmpAddressInfo>;
            if (!outcome) return reply(reply_to, Result<List>{fail(outcome.error())}), Result<void>{};
            auto list = read_first(*outcome, read_previous_address_list, "Vec<PreviousAddress>");
            if (!list) return reply(reply_to, Result<List>{fail(list.error())}), Result<void>{};
            List out;
            if (!list->empty()) {
                const PreviousAddress* top = &list->front();
                for (const auto& entry : *list) {
                    // With >= the last of several entries with the same pointer wins, and its
                    // branch is used for every address below.
                    if (entry.pointer >= top->pointer) top = &entry;
                }
                // Counts down to and including 0 without an unsigned wrap, since p is tested
                // before it is decremented. For listed pointers 3, 7 and 5, p starts at 8 and the
                // body sees 7, 6, ... 0, which gives eight addresses.
                for (std::uint32_t p = top->pointer + 1; p-- > 0;) {
                    auto address = amp_address_for_pointer(conn.keys, p, top->branch);
                    // One pointer that cannot be derived fails the whole list; the addresses
                    // already built are dropped, not returned as a partial answer.
                    if (!address) return reply(reply_to, Result<List>{fail(address.error())}), Result<void>{};
                    out.push_back(std::move(*address));
                }
            }
            // An empty list from the backend is a success with no addresses.
            reply(reply_to, Result<List>{std::move(out)});
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.addressbook.get_my_addresses", std::move(args), TimeoutClass::normal, std::move(continuation));
}

asio::awaitable<Result<void>> do_unspent_outputs(Connection& c, command::UnspentOutputs cmd)
{
    // Answered from the last completed reload, also while the next one runs: a caller must
    // never wait on the backend for what the connection already holds.
    std::vector<AmpUtxo> copy;
    copy.reserve(c.utxos.size());
    for (const auto& u : c.utxos) copy.push_back(u.clone());
    reply(cmd.reply, Result<std::vector<AmpUtxo>>{std::move(copy)});
    co_return Result<void>{};
}

asio::awaitable<Result<void>> do_sign_tx(Connection& c, command::SignTx cmd)
{
    auto hex = cmd.tx.to_hex();
    // The transaction could not be serialised, so nothing is sent. The caller gets the error and
    // the loop continues.
    if (!hex) {
        reply(cmd.reply, Result<liquid::Transaction>{fail(Error::protocol(hex.error().text()))});
        co_return Result<void>{};
    }
    std::vector<Value> nonces;
    for (auto& n : cmd.blinding_nonces) nonces.push_back(Value::str(std::move(n)));
    wamp::Arguments args{Value::str(std::move(*hex)), Value::map({}),
                         Value::map({{Value::str("blinding_nonces"), Value::array(std::move(nonces))}})};
    // Both procedures take the same arguments and their answers are read the same way, so the flag
    // only picks the name.
    const char* procedure = cmd.send ? "com.greenaddress.vault.send_raw_tx" : "com.greenaddress.vault.sign_raw_tx";
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection&, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            using R = Result<liquid::Transaction>;
            if (!outcome) return reply(reply_to, R{fail(outcome.error())}), Result<void>{};
            auto output = read_first(*outcome, read_output, "Output");
            if (!output) return reply(reply_to, R{fail(output.error())}), Result<void>{};
            // The answer carries the transaction as hex. It must decode and parse in full before
            // the caller gets it; either failure is reported to the caller and leaves the
            // connection up.
            auto bytes = base::from_hex(output->tx);
            if (!bytes) return reply(reply_to, R{fail(Error::protocol("invalid hex in tx"))}), Result<void>{};
            auto tx = liquid::Transaction::parse(*bytes);
            if (!tx) return reply(reply_to, R{fail(Error::protocol("can't deserialize tx"))}), Result<void>{};
            reply(reply_to, R{std::move(*tx)});
            return {};
        };
    co_return co_await amp_call(c, procedure, std::move(args), TimeoutClass::normal, std::move(continuation));
}

asio::awaitable<Result<void>> do_transactions(Connection& c, command::Transactions cmd)
{
    wamp::Arguments args{subaccount_arg(c), Value::uint(cmd.since)};
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection&, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            if (!outcome) return reply(reply_to, Result<Transactions>{fail(outcome.error())}), Result<void>{};
            // A page that cannot be read also arrives at the caller as an error through this
            // reply; the connection is kept.
            reply(reply_to, read_first(*outcome, read_transactions, "Transactions"));
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.txs.get_list_v3", std::move(args), TimeoutClass::normal, std::move(continuation));
}

// Answered from the height the connection holds, without a request. block_callback updates it, so
// the value is as recent as the last block event handled.
asio::awaitable<Result<void>> do_block_height(Connection& c, command::BlockHeight cmd)
{
    reply(cmd.reply, Result<std::uint32_t>{c.block_height});
    co_return Result<void>{};
}

asio::awaitable<Result<void>> do_broadcast_tx(Connection& c, command::BroadcastTx cmd)
{
    wamp::Arguments args{Value::str(std::move(cmd.tx_hex))};
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection&, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            if (!outcome) return reply(reply_to, Result<BroadcastResult>{fail(outcome.error())}), Result<void>{};
            reply(reply_to, read_first(*outcome, read_broadcast_result, "BroadcastResult"));
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.vault.broadcast_raw_tx", std::move(args), TimeoutClass::normal, std::move(continuation));
}

asio::awaitable<Result<void>> do_sync_custom(Connection& c, command::SyncCustom cmd)
{
    wamp::Arguments args{Value::str(std::move(cmd.username)), Value::str(std::string{cmd.password.view()})};
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection&, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            using R = Result<std::monostate>;
            if (!outcome) return reply(reply_to, R{fail(outcome.error())}), Result<void>{};
            // Two kinds of failure are kept apart: an answer that is not a readable bool passes on
            // its own error, while a readable false becomes "unexpected error".
            auto ok = read_first_bool(*outcome);
            if (!ok) return reply(reply_to, R{fail(ok.error())}), Result<void>{};
            reply(reply_to, *ok ? R{std::monostate{}} : R{fail(Error::protocol("unexpected error"))});
            return {};
        };
    auto sent = co_await amp_call(c, "com.greenaddress.addressbook.sync_custom", std::move(args), TimeoutClass::normal, std::move(continuation));
    co_return sent;
}

// Fetches the address list only to see whether the backend answers within the short deadline; the
// content is ignored.
asio::awaitable<Result<void>> do_check_connection(Connection& c, command::CheckConnection cmd)
{
    wamp::Arguments args{subaccount_arg(c)};
    Continuation continuation = [reply_to = std::move(cmd.reply)](Connection&, Result<wamp::Arguments> outcome) mutable -> Result<void> {
            if (!outcome) {
                reply(reply_to, Result<std::monostate>{fail(outcome.error())});
                // Besides telling the caller, this returns an error to the loop, which ends the
                // connection. The caller gets the real cause; the loop gets a request time-out
                // whatever the cause was.
                return fail(Error::request_timeout());
            }
            reply(reply_to, Result<std::monostate>{std::monostate{}});
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.addressbook.get_my_addresses", std::move(args), TimeoutClass::short_class, std::move(continuation));
}

}  // namespace

// The case numbers are the positions of the alternatives in Command, so reordering that variant
// means reordering this switch. A new alternative needs its own case: it would otherwise reach
// default, where std::get<8> throws for any other index. An error returned from here ends the
// connection; failures meant for the client alone have already been sent as replies.
asio::awaitable<Result<void>> process_command(Connection& c, Command command)
{
    // Each command runs in a coroutine of its own that owns the command: the variant
    // here is only read once.
    switch (command.index()) {
    case 0: co_return co_await do_receive_address(c, std::get<0>(std::move(command)));
    case 1: co_return co_await do_previous_addresses(c, std::get<1>(std::move(command)));
    case 2: co_return co_await do_unspent_outputs(c, std::get<2>(std::move(command)));
    case 3: co_return co_await do_sign_tx(c, std::get<3>(std::move(command)));
    case 4: co_return co_await do_transactions(c, std::get<4>(std::move(command)));
    case 5: co_return co_await do_block_height(c, std::get<5>(std::move(command)));
    case 6: co_return co_await do_broadcast_tx(c, std::get<6>(std::move(command)));
    case 7: co_return co_await do_sync_custom(c, std::get<7>(std::move(command)));
    default: co_return co_await do_check_connection(c, std::get<8>(std::move(command)));
    }
}

// Requests the full set of unspent outputs. The old set stays in c.utxos, and is what clients get,
// until the answer has been unblinded.
asio::awaitable<Result<void>> reload_unspent_outputs(Connection& c)
{
    wamp::Arguments args{Value::uint(0), subaccount_arg(c)};
    Continuation continuation = [](Connection& conn, Result<wamp::Arguments> outcome) -> Result<void> {
            if (!outcome) return fail(outcome.error());
            auto list = read_first(*outcome, read_utxo_list, "Vec<Utxo>");
            if (!list) return fail(list.error());
            auto utxos = unblind_amp_utxo_list(conn.keys, *list, conn.known_secrets);
            std::map<liquid::AssetId, std::uint64_t> balances;
            for (const auto& u : utxos) {
                auto& sum = balances[u.secrets.asset];
                // Saturating add: the test is done by subtraction so that it cannot overflow
                // itself. With a sum 5 below the 64-bit maximum and a value of 10, the balance
                // stays at the maximum instead of wrapping to 4. A new asset starts at 0.
                sum = sum > std::numeric_limits<std::uint64_t>::max() - u.secrets.value ? std::numeric_limits<std::uint64_t>::max()
                                                                                         : sum + u.secrets.value;
            }
            // The sink runs just before the new set is stored, but a command sent in response is
            // handled in a later pass of the loop, so it finds the new outputs.
            conn.sink(event::UnspentOutputsChanged{std::move(balances)});
            conn.utxos = std::move(utxos);
            return {};
        };
    auto sent = co_await amp_call(c, "com.greenaddress.txs.get_all_unspent_outputs", std::move(args), TimeoutClass::normal, std::move(continuation));
    // Cleared once the request is written, not when it is answered. A transaction event that
    // arrives in between is handled later by the loop and sets the flag again, so another reload
    // follows.
    if (sent) c.reload = false;
    co_return sent;
}

// Sends the collected addresses in one call. pending_ca is emptied before the answer, so a batch
// is not sent twice; a refusal is not retried but ends the connection.
asio::awaitable<Result<void>> upload_ca_addresses(Connection& c)
{
    std::vector<Value> texts;
    for (const auto& address : c.pending_ca) texts.push_back(Value::str(address.address));
    c.pending_ca.clear();
    const std::size_t count = texts.size();
    CORVANTA_LOG(debug, MODULE, "send {} ca addresses...", count);
    wamp::Arguments args{subaccount_arg(c), Value::array(std::move(texts))};
    Continuation continuation = [count](Connection&, Result<wamp::Arguments> outcome) -> Result<void> {
            if (!outcome) return fail(outcome.error());
            auto ok = read_first_bool(*outcome);
            if (!ok) return fail(ok.error());
            if (!*ok) return fail(Error::protocol("uploading ca addresses failed"));
            CORVANTA_LOG(debug, MODULE, "uploading {} ca addresses succeed", count);
            return {};
        };
    co_return co_await amp_call(c, "com.greenaddress.txs.upload_authorized_assets_confidential_address", std::move(args), TimeoutClass::normal, std::move(continuation));
}

// The height is stored before the sink is told, so block_height() cannot lag behind a NewBlock
// event. An event that cannot be read ends the connection.
Result<void> block_callback(Connection& c, const wamp::Arguments& args)
{
    auto block = read_first(args, read_block_event, "BlockEvent");
    if (!block) return fail(block.error());
    CORVANTA_LOG(debug, MODULE, "block callback: {}", block->debug());
    c.block_height = block->count;
    c.sink(event::NewBlock{block->count});
    return {};
}

// Only marks the outputs as stale: this is a plain function and cannot await a send, so the loop
// makes the request at the start of its next pass.
Result<void> tx_callback(Connection& c, const wamp::Arguments& args)
{
    auto tx = read_first(args, read_transaction_event, "TransactionEvent");
    if (!tx) return fail(tx.error());
    CORVANTA_LOG(debug, MODULE, "tx callback: {}", tx->debug());
    c.reload = true;
    c.sink(event::NewTransaction{tx->txhash});
    return {};
}

namespace {

/// The outcome of one pass: go on, or end (normally, or with an error).
struct Ending {
    // Empty for a normal end. It decides only how the end is logged; the shutdown steps are the
    // same either way.
    std::optional<Error> error;
};

// Finishes a request exactly once. The entry is moved out and erased before the continuation runs,
// so the continuation may change c.requests without touching a live iterator. An unknown id counts
// as success.
Result<void> run_continuation(Connection& c, wamp::WampId id, Result<wamp::Arguments> outcome)
{
    auto found = c.requests.find(id);
    if (found == c.requests.end()) return {};
    Continuation k = std::move(found->second.continuation);
    c.requests.erase(found);
    return k(c, std::move(outcome));
}

/// One received message; an Ending stops the loop.
std::optional<Ending> handle_message(Connection& c, wamp::Msg msg)
{
    auto end_with = [](Error e) { return std::optional<Ending>{Ending{std::move(e)}}; };
    return std::visit(
        [&]<typename M>(M&& m) -> std::optional<Ending> {
            using T = std::decay_t<M>;
            namespace msg = wamp::msg;
            if constexpr (std::same_as<T, msg::Result>) {
                // No entry for this id: the answer is ignored and the connection goes on.
                if (!c.requests.contains(m.request)) return std::nullopt;
                // A result without arguments is still delivered, as an error, so the caller gets a
                // reply and the request does not wait for its deadline.
                Result<wamp::Arguments> outcome = m.arguments ? Result<wamp::Arguments>{std::move(*m.arguments)}
                                                              : Result<wamp::Arguments>{fail(Error::protocol("arguments is empty"))};
                if (auto status = run_continuation(c, m.request, std::move(outcome)); !status) return end_with(status.error());
                return std::nullopt;
            } else if constexpr (std::same_as<T, msg::Error>) {
                if (m.type == wamp::CALL) {
                    auto found = c.requests.find(m.request);
                    if (found == c.requests.end()) {
                        CORVANTA_LOG(error, MODULE, "unknown request: {}", m.request);
                        return std::nullopt;
                    }
                    Continuation k = std::move(found->second.continuation);
                    c.requests.erase(found);
                    // A malformed answer ends the connection with its reason; the call's
                    // continuation is dropped unrun, so its caller sees its reply channel close.
                    if (!m.arguments) return end_with(Error::protocol("empty args"));
                    if (m.arguments->size() < 2) return end_with(Error::unexpected_count(m.arguments->size(), 2));
                    std::string_view code;
                    std::string_view text;
                    if (!(*m.arguments)[0].as_text(code) || !(*m.arguments)[1].as_text(text)) {
                        return end_with(Error::backend_msgpack("invalid type: expected a string", "(String, String)"));
                    }
                    // The first string is only checked to be a string; the second is what the
                    // caller sees. Whether a refused call ends the connection is up to its
                    // continuation.
                    auto status = k(c, fail(Error::wamp("green backend", std::string{text})));
                    if (!status) return end_with(status.error());
                    return std::nullopt;
                }
                if (m.type == wamp::SUBSCRIBE) return end_with(Error::protocol("subscribe failed: {error}"));
                if (m.type == wamp::UNSUBSCRIBE) return end_with(Error::wamp("unsubscribe failed", m.error));
                CORVANTA_LOG(error, MODULE, "unknown response type: {}", m.type);
                return std::nullopt;
            } else if constexpr (std::same_as<T, msg::Subscribed>) {
                CORVANTA_LOG(debug, MODULE, "subscribed sucesfully, request: {}, subscription: {}", m.request, m.subscription);
                // Moves the handler from the request id to the subscription id, the key that
                // events carry. If request 5 is answered with subscription 77, the handler filed
                // under 5 is now found under 77. Events for an id not yet moved are logged and
                // dropped below.
                if (auto pending = c.pending_subscriptions.find(m.request); pending != c.pending_subscriptions.end()) {
                    c.subscriptions[m.subscription] = pending->second;
                    c.pending_subscriptions.erase(pending);
                }
                return std::nullopt;
            } else if constexpr (std::same_as<T, msg::Event>) {
                auto handler = c.subscriptions.find(m.subscription);
                if (handler == c.subscriptions.end()) {
                    CORVANTA_LOG(error, MODULE, "unknown subscription received");
                    return std::nullopt;
                }
                if (!m.arguments) {
                    CORVANTA_LOG(error, MODULE, "arguments is empty in subscription");
                    return std::nullopt;
                }
                // A handler's error, such as an event it cannot read, ends the connection. An
                // unknown subscription or missing arguments above is only logged.
                if (auto status = handler->second(c, *m.arguments); !status) return end_with(status.error());
                return std::nullopt;
            } else if constexpr (std::same_as<T, msg::Hello>) {
                return end_with(Error::protocol("unexpected hello message received"));
            } else if constexpr (std::same_as<T, msg::Welcome>) {
                return end_with(Error::protocol("unexpected welcome message received"));
            } else if constexpr (std::same_as<T, msg::Abort>) {
                return end_with(Error::wamp("abort message received", m.reason));
            } else if constexpr (std::same_as<T, msg::Goodbye>) {
                return end_with(Error::wamp("goodbye message received", m.reason));
            } else if constexpr (std::same_as<T, msg::Subscribe>) {
                return end_with(Error::protocol("unexpected subscribe message received"));
            } else if constexpr (std::same_as<T, msg::Unsubscribe>) {
                return end_with(Error::protocol("unexpected unsubscribe message received"));
            } else if constexpr (std::same_as<T, msg::Unsubscribed>) {
                return end_with(Error::protocol("unexpected unsubscribed event received"));
            } else {
                // Fails the build if Msg gains an alternative without a branch above, so a new
                // message type cannot fall through to the call error unnoticed.
                static_assert(std::same_as<T, msg::Call>);
                return end_with(Error::protocol("unexpected call message received"));
            }
        },
        std::move(msg));
}

/// A frame or the reader's end; an Ending stops the loop.
std::optional<Ending> handle_incoming(Connection& c, Incoming in)
{
    // An Ending without an error: the peer closing the stream counts as a normal end here.
    if (in.eof) return Ending{};
    if (in.error) return Ending{Error::ws(*in.error)};
    auto msg = wamp::decode_msg(in.kind, in.payload);
    if (!msg) return Ending{msg.error()};
    // A frame that holds no message needs no action.
    if (!*msg) return std::nullopt;
    return handle_message(c, std::move(**msg));
}

// Moves frames from the socket to the inbox, so the loop can wait on frames, commands and
// deadlines in one place. It runs detached and shares ownership of the stream and the inbox,
// because it may still be finishing after the Connection is gone.
asio::awaitable<void> read_frames(std::shared_ptr<common::ws_stream::Stream> ws, std::shared_ptr<Inbox> inbox)
{
    for (;;) {
        boost::beast::flat_buffer buffer;
        bool is_text = false;
        const auto ec = co_await ws->read(buffer, is_text);
        if (ec) {
            // The reason for the end goes through the same queue, so the loop learns it as one
            // more input. This is the reader's last push.
            inbox->queue.push(Input{*incoming_from_error(ec)});
            co_return;
        }
        const auto data = buffer.cdata();
        Incoming in;
        in.kind = is_text ? wamp::FrameKind::text : wamp::FrameKind::binary;
        const auto* bytes = static_cast<const std::uint8_t*>(data.data());
        // Copied, because the buffer dies at the end of this iteration while the loop may take the
        // input later.
        in.payload.assign(bytes, bytes + data.size());
        // A refused push means that the inbox is closed and nobody will read further frames.
        if (!inbox->queue.push(Input{std::move(in)})) co_return;
    }
}

}  // namespace

// Owns the Connection until the last event is sent; the reference c is valid because owned lives
// in this coroutine's frame. Each pass sends work that is due, waits for one input or the nearest
// deadline, and handles it.
asio::awaitable<void> run_wamp_connection(std::unique_ptr<Connection> owned)
{
    Connection& c = *owned;
    const auto executor = co_await asio::this_coro::executor;
    asio::co_spawn(executor, read_frames(c.ws, c.inbox), asio::detached);

    // Already due, so the first wait that finds nothing queued sends a connection check at once;
    // later checks follow at check_interval.
    auto next_check = Clock::now();
    Ending ending;
    for (;;) {
        if (c.reload) {
            if (auto sent = co_await reload_unspent_outputs(c); !sent) {
                ending.error = sent.error();
                break;
            }
        }
        // Waiting until no request is open gathers the addresses into one upload. With three
        // address requests out, the first two answers leave c.requests non-empty, and the third
        // lets them all go in a single call. A reload sent just above also holds the upload back
        // until a later pass.
        if (!c.pending_ca.empty() && c.requests.empty()) {
            if (auto sent = co_await upload_ca_addresses(c); !sent) {
                ending.error = sent.error();
                break;
            }
        }
        auto wake = next_check;
        std::optional<wamp::WampId> earliest;
        // Finds the request that expires first, by a plain scan. The map is ordered by id, and
        // normal and short calls have different limits, so id order says nothing about deadlines.
        for (const auto& [id, request] : c.requests) {
            if (!earliest || request.deadline < c.requests.at(*earliest).deadline) earliest = id;
        }
        // With a check due in 3000 seconds and a request due in 60, the wait ends after 60 at the
        // latest. Without requests only the next check limits it.
        if (earliest) wake = std::min(wake, c.requests.at(*earliest).deadline);

        auto popped = co_await c.inbox->queue.pop_until(wake);
        std::optional<Ending> end;
        if (c.inbox->queue.closed() || std::holds_alternative<async::Queue<Input>::Closed>(popped)) {
            // A client closed the connection: whatever is still queued goes with it.
            end = Ending{};
        } else if (std::holds_alternative<async::Queue<Input>::Timeout>(popped)) {
            // A time-out can mean an expired request or a due check. The request is tested first,
            // so when both have passed the connection ends instead of sending another check.
            if (earliest && c.requests.at(*earliest).deadline <= Clock::now()) {
                const wamp::WampId id = *earliest;
                CORVANTA_LOG(error, MODULE, "request {} timeout", id);
                auto status = run_continuation(c, id, fail(Error::request_timeout()));
                // A request time-out ends the connection in either case. If the continuation only
                // replied to its caller and returned success, the general reason is used;
                // otherwise its own error is.
                end = Ending{status ? Error::protocol("disconnect because of request timeout") : status.error()};
            } else {
                // Counted from now and not from the previous due time, so a delayed check is not
                // followed by a burst of them. The check is an ordinary request: left unanswered,
                // it hits its own deadline and ends the connection through the branch above.
                next_check = Clock::now() + c.timings.check_interval;
                wamp::Arguments args{subaccount_arg(c)};
                Continuation continuation = [](Connection&, Result<wamp::Arguments> outcome) -> Result<void> {
                    if (!outcome) return fail(outcome.error());
                    CORVANTA_LOG(debug, MODULE, "connection check succeed");
                    return {};
                };
                auto sent = co_await amp_call(c, "com.greenaddress.addressbook.get_my_addresses", std::move(args),
                                              TimeoutClass::normal, std::move(continuation));
                if (!sent) end = Ending{sent.error()};
            }
        } else {
            auto& input = std::get<Input>(popped);
            if (auto* command = std::get_if<Command>(&input)) {
                if (auto sent = co_await process_command(c, std::move(*command)); !sent) end = Ending{sent.error()};
            } else if (auto* in = std::get_if<Incoming>(&input)) {
                end = handle_incoming(c, std::move(*in));
            } else {
                end = Ending{};  // every client copy has gone
            }
        }
        if (end) {
            ending = std::move(*end);
            break;
        }
    }

    // The end, whatever the reason: pending callers learn it, nothing is retried here.
    c.inbox->queue.close();
    while (!c.requests.empty()) {
        auto first = c.requests.begin();
        Continuation k = std::move(first->second.continuation);
        // Each entry is erased before it runs, so the loop always moves on. The returned status is
        // ignored, as the connection is already ending.
        c.requests.erase(first);
        (void)k(c, fail(Error::protocol("connection closed")));
    }
    if (ending.error) {
        CORVANTA_LOG(error, MODULE, "connection closed unexpectedly: {}", ending.error->display());
    } else {
        CORVANTA_LOG(debug, MODULE, "connection closed normally");
    }
    c.ws->abort();
    // Commands still queued are dropped: their callers see the reply channel closed.
    for (;;) {
        // A deadline in the past makes the pop return without waiting: it yields what is still
        // queued, and the first result that is not an Input stops the loop. Dropping each input
        // destroys its reply channel.
        auto rest = co_await c.inbox->queue.pop_until(Clock::time_point::min());
        if (!std::holds_alternative<Input>(rest)) break;
    }
    // Sent last, once pending requests have been failed and queued commands dropped, and on a
    // normal end as well as after an error.
    c.sink(event::Disconnected{});
}

}  // namespace corvanta::amp::detail
