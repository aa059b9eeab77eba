#pragma once
// The Linux desktop's side of the platform interface (app/platform/platform.h).

#include "app/platform/platform.h"

namespace corvanta::app::kit {

/// Copies the file `source` to `target`, replacing a file there only once the whole
/// copy is written (an earlier file survives a failed copy). Saved, or Failed when the
/// source cannot be read or the target not written.
[[nodiscard]] ShareResult copyFileReplacing(const QString& source, const QString& target);

/// A file shared the Linux desktop's way: `platform`'s save dialog in its documents
/// directory (a text file offered under ".txt"), then a copy there. Cancelled when the
/// dialog is, Failed when the file is missing or the copy fails.
[[nodiscard]] ShareResult shareFileBySaving(Platform& platform, const QString& path, const QString& mimeType);

/// The system clipboard, the desktop's URL handler (xdg-open through Qt), Qt's file
/// dialogs, the system clock with Qt timers. Linux desktops have no share sheet: text is
/// shared by putting it on the clipboard, a file by saving a copy where the user chooses.
class DesktopPlatform : public Platform {
public:
    [[nodiscard]] QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    [[nodiscard]] bool openUrl(const QUrl& url, OpenMode mode) override;
    [[nodiscard]] QString documentsDirectory() override;
    [[nodiscard]] std::optional<QString> saveFileName(const QString& directory, const QString& suggestedName,
                                                      const QString& filter) override;
    [[nodiscard]] std::optional<QString> openFileName(const QString& directory, const QString& filter) override;
    [[nodiscard]] bool shareText(const QString& text) override;
    /// The save dialog in the documents directory; a text file is offered with ".txt".
    [[nodiscard]] ShareResult shareFile(const QString& path, const QString& mimeType) override;
    void exit(int code) override;

    [[nodiscard]] TimeMs now() const override { return m_clock.now(); }
    [[nodiscard]] std::chrono::milliseconds steady() const override { return m_clock.steady(); }
    [[nodiscard]] std::unique_ptr<Timer> repeat(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        return m_clock.repeat(interval, std::move(fire));
    }
    [[nodiscard]] std::unique_ptr<Timer> once(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        return m_clock.once(delay, std::move(fire));
    }

private:
    SystemClock m_clock;
};

}  // namespace corvanta::app::kit
