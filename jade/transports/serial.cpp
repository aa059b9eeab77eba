#include "jade/transports/serial.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <fmt/format.h>

#include "common/log/log.h"
#include "jade/error_texts.h"

namespace corvanta::jade {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view MODULE = "corvanta_jade::transports::serial";
constexpr int IO_TIMEOUT_MS = 100;

std::unexpected<base::Error> sys_fail(std::string_view what)
{
    return base::fail(base::ErrorCode::io, fmt::format("{}: {}", what, std::strerror(errno)));
}

std::optional<std::string> read_line_file(const fs::path& path)
{
    std::ifstream in{path};
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

std::optional<std::uint16_t> hex16(const std::string& text)
{
    std::uint16_t v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    if (ec != std::errc{} || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

struct UsbInfo {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::string serial;
};

// The USB device above a tty: the nearest ancestor of its device directory that has
// idVendor and idProduct.
std::optional<UsbInfo> usb_info(const fs::path& tty_dir)
{
    std::error_code ec;
    auto dir = fs::canonical(tty_dir / "device", ec);
    if (ec) return std::nullopt;
    for (int depth = 0; depth < 8 && !dir.empty() && dir != dir.root_path(); ++depth, dir = dir.parent_path()) {
        const auto vendor = read_line_file(dir / "idVendor");
        const auto product = read_line_file(dir / "idProduct");
        if (!vendor || !product) continue;
        const auto v = hex16(*vendor);
        const auto p = hex16(*product);
        if (!v || !p) return std::nullopt;
        return UsbInfo{*v, *p, read_line_file(dir / "serial").value_or("")};
    }
    return std::nullopt;
}

class SerialConnection final : public Connection {
public:
    SerialConnection(int fd, std::string path) : m_fd{fd}, m_path{std::move(path)} {}
    ~SerialConnection() override { ::close(m_fd); }
    SerialConnection(const SerialConnection&) = delete;
    SerialConnection& operator=(const SerialConnection&) = delete;

    [[nodiscard]] std::string describe() const override
    {
        return fmt::format("SerialConnection {{ port: {} (fd {}) }}", m_path, m_fd);
    }

    base::Result<void> write(base::ByteSpan bytes) override
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            pollfd p{m_fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, IO_TIMEOUT_MS);
            if (r < 0) {
                if (errno == EINTR) continue;
                return sys_fail(error_texts::SERIAL_WRITE);
            }
            if (r == 0) return base::fail(base::ErrorCode::io, std::string{error_texts::SERIAL_WRITE_TIMED_OUT});
            if ((p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                return base::fail(base::ErrorCode::io, std::string{error_texts::SERIAL_PORT_CLOSED});
            }
            const auto n = ::write(m_fd, bytes.data() + sent, bytes.size() - sent);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                return sys_fail(error_texts::SERIAL_WRITE);
            }
            sent += static_cast<std::size_t>(n);
        }
        // Wait until the bytes have left (a flush of the output).
        if (::tcdrain(m_fd) != 0 && errno != ENOTTY && errno != EINVAL) return sys_fail("serial flush failed");
        return {};
    }

    base::Result<base::Bytes> read() override
    {
        for (;;) {
            pollfd p{m_fd, POLLIN, 0};
            const int r = ::poll(&p, 1, IO_TIMEOUT_MS);
            if (r < 0) {
                if (errno == EINTR) continue;
                return sys_fail(error_texts::SERIAL_READ);
            }
            if (r == 0) return base::Bytes{};
            if ((p.revents & POLLIN) == 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                return base::fail(base::ErrorCode::io, std::string{error_texts::SERIAL_PORT_CLOSED});
            }
            base::Bytes buf(READ_CHUNK, 0);
            const auto n = ::read(m_fd, buf.data(), buf.size());
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                return sys_fail(error_texts::SERIAL_READ);
            }
            // Readable yet nothing to read: the device is gone.
            if (n == 0) return base::fail(base::ErrorCode::io, std::string{error_texts::SERIAL_PORT_CLOSED});
            buf.resize(static_cast<std::size_t>(n));
            return buf;
        }
    }

private:
    int m_fd;
    std::string m_path;
};

}  // namespace

std::string serial_jade_id(std::uint16_t vendor, std::uint16_t product, const std::string& serial)
{
    return fmt::format("0x{:04x}-0x{:04x}-{}", vendor, product, serial.empty() ? std::string{"unknown"} : serial);
}

base::Result<std::vector<PortInfo>> SerialTransport::ports() const
{
    std::error_code ec;
    fs::directory_iterator it{m_sysfs, ec};
    if (ec) return base::fail(base::ErrorCode::io, fmt::format("listing serial ports failed: {}", ec.message()));
    std::vector<std::string> names;
    for (const auto& entry : it) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("ttyUSB") || name.starts_with("ttyACM")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<PortInfo> out;
    for (const auto& name : names) {
        const auto usb = usb_info(m_sysfs / name);
        if (!usb) continue;
        const bool jade = std::any_of(JADE_USB_IDS.begin(), JADE_USB_IDS.end(), [&](const auto& ids) {
            return ids.first == usb->vendor && ids.second == usb->product;
        });
        if (!jade) continue;
        out.push_back(PortInfo{serial_jade_id(usb->vendor, usb->product, usb->serial), (m_dev / name).string(), usb->serial});
    }
    return out;
}

bool SerialTransport::accepts(const std::string& jade_id) const
{
    return std::count(jade_id.begin(), jade_id.end(), '-') == 2;
}

base::Result<std::unique_ptr<Connection>> SerialTransport::open_port(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return sys_fail(fmt::format("{}{}{}", error_texts::OPENING, path, error_texts::OPENING_FAILED));
    auto fail_closed = [&](std::string_view what) {
        auto failure = sys_fail(what);
        ::close(fd);
        return failure;
    };
    // Exclusive: a second program opening the port would steal the device's replies.
    // TIOCEXCL keeps other openers out (but not privileged ones); the lock also keeps
    // out every program that asks for it, as serial tools do.
    if (::ioctl(fd, TIOCEXCL) != 0) return fail_closed(error_texts::LOCKING_PORT);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return base::fail(base::ErrorCode::io, fmt::format("{}: {}", error_texts::PORT_BUSY, path));
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return fail_closed(error_texts::READING_SETTINGS);
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(PARENB | CSTOPB | CSIZE | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 1;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0) {
        return fail_closed(error_texts::SETTING_SPEED);
    }
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) return fail_closed(error_texts::WRITING_SETTINGS);
    return std::unique_ptr<Connection>{std::make_unique<SerialConnection>(fd, path)};
}

base::Result<std::unique_ptr<Connection>> SerialTransport::connect(const std::string& jade_id) const
{
    CORVANTA_LOG(debug, MODULE, "open Jade port {}", jade_id);
    auto list = ports();
    if (!list) return std::unexpected(list.error());
    const auto found = std::find_if(list->begin(), list->end(), [&](const PortInfo& p) { return p.jade_id == jade_id; });
    if (found == list->end()) return base::fail(base::ErrorCode::not_found, std::string{error_texts::DEVICE_NOT_FOUND});
    return open_port(found->port_name);
}

}  // namespace corvanta::jade
