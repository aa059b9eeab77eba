#pragma once
// The program's one place to ask for run-time permissions: the Jade's Bluetooth search
// needs scanning and connecting allowed. The desktop asks for no run-time permission,
// so its implementation grants everything without asking anyone; it is the one this
// program installs.

#include <memory>

namespace corvanta::app {

/// What a platform answers about the Bluetooth permissions.
class CorvantaPermissionPlatformInterface {
public:
    virtual ~CorvantaPermissionPlatformInterface() = default;
    [[nodiscard]] virtual bool hasBluetoothScanPermission() = 0;
    [[nodiscard]] virtual bool requestBluetoothScanPermission() = 0;
    [[nodiscard]] virtual bool hasBluetoothConnectPermission() = 0;
    [[nodiscard]] virtual bool requestBluetoothConnectPermission() = 0;
};

/// The desktop's answers: every permission is held, nothing is asked.
class CorvantaPermissionDesktopPlugin final : public CorvantaPermissionPlatformInterface {
public:
    [[nodiscard]] bool hasBluetoothScanPermission() override { return true; }
    [[nodiscard]] bool requestBluetoothScanPermission() override { return true; }
    [[nodiscard]] bool hasBluetoothConnectPermission() override { return true; }
    [[nodiscard]] bool requestBluetoothConnectPermission() override { return true; }
};

/// The permissions the program asks through, forwarded to the installed implementation
/// (the desktop's). UI thread.
class CorvantaPermissions {
public:
    CorvantaPermissions() : m_platform{std::make_unique<CorvantaPermissionDesktopPlugin>()} {}

    /// Another platform's answers (tests); null puts the desktop's back.
    void install(std::unique_ptr<CorvantaPermissionPlatformInterface> platform)
    {
        m_platform = platform ? std::move(platform) : std::make_unique<CorvantaPermissionDesktopPlugin>();
    }

    [[nodiscard]] bool hasBluetoothScanPermission() { return m_platform->hasBluetoothScanPermission(); }
    [[nodiscard]] bool requestBluetoothScanPermission() { return m_platform->requestBluetoothScanPermission(); }
    [[nodiscard]] bool hasBluetoothConnectPermission() { return m_platform->hasBluetoothConnectPermission(); }
    [[nodiscard]] bool requestBluetoothConnectPermission() { return m_platform->requestBluetoothConnectPermission(); }

private:
    std::unique_ptr<CorvantaPermissionPlatformInterface> m_platform;
};

}  // namespace corvanta::app
