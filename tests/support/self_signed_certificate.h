#pragma once
// A self-signed certificate for the name "localhost" only, and its key, made with the openssl
// tool in a temporary folder of its own, which goes with it.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace corvanta::test {

class SelfSignedCertificate {
public:
    SelfSignedCertificate()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "certificate_XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) return;
        m_dir = folder;
        cert = (m_dir / "cert.pem").string();
        key = (m_dir / "key.pem").string();
        const std::string command =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
            "-addext subjectAltName=DNS:localhost -keyout " +
            key + " -out " + cert + " 2>/dev/null";
        m_made = std::system(command.c_str()) == 0;
    }
    ~SelfSignedCertificate()
    {
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    /// Whether the tool made both files.
    [[nodiscard]] bool made() const { return m_made; }

    /// The certificate's and the key's PEM files.
    std::string cert;
    std::string key;

private:
    std::filesystem::path m_dir;
    bool m_made = false;
};

}  // namespace corvanta::test
