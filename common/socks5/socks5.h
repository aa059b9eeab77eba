#pragma once
// SOCKS5 CONNECT (RFC 1928) without authentication. Host names are sent to the
// proxy to resolve, never resolved here, so a Tor proxy sees no DNS leak.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::common::socks5 {

/// The greeting: version 5, one method, "no authentication".
[[nodiscard]] base::Bytes greeting();
/// Checks the proxy's 2-byte method choice. Errors: a malformed reply, or a proxy that
/// accepts no unauthenticated method.
[[nodiscard]] base::Result<void> check_method_reply(std::span<const std::uint8_t, 2> reply);
/// The CONNECT request. An IPv4/IPv6 literal is sent as an address, anything else as
/// a domain name. Errors: an empty host, or one longer than 255 bytes.
[[nodiscard]] base::Result<base::Bytes> connect_request(std::string_view host, std::uint16_t port);
/// Checks the first 5 bytes of the CONNECT reply and returns how many more bytes
/// (bound address and port) follow. Errors: a malformed reply or the proxy's failure
/// code, with the standard reason text.
[[nodiscard]] base::Result<std::size_t> check_connect_reply_head(std::span<const std::uint8_t, 5> head);

/// Runs the whole exchange on a socket already connected to the proxy. The caller
/// bounds the time (a timer that closes the socket). Errors carry "socks5: " texts.
[[nodiscard]] boost::asio::awaitable<base::Result<void>> handshake(boost::asio::ip::tcp::socket& socket,
                                                                   std::string_view host, std::uint16_t port);

/// The same exchange for a thread that owns the socket and its io_context (which
/// must not be running elsewhere): runs it to completion or until `timeout`, after
/// which the socket is closed and the error is "socks5: proxy did not answer in time".
[[nodiscard]] base::Result<void> handshake_blocking(boost::asio::ip::tcp::socket& socket, std::string_view host,
                                                    std::uint16_t port, std::chrono::milliseconds timeout);

}  // namespace corvanta::common::socks5
