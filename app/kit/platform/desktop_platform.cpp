#include "app/kit/platform/desktop_platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>

namespace corvanta::app::kit {

QString DesktopPlatform::clipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) {
        return {};
    }
    return data->text();
}

void DesktopPlatform::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

bool DesktopPlatform::openUrl(const QUrl& url, OpenMode)
{
    // The desktop opener picks the handler registered for the scheme, which for an app
    // link is already that application and never a browser.
    return QDesktopServices::openUrl(url);
}

QString DesktopPlatform::documentsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> DesktopPlatform::saveFileName(const QString& directory, const QString& suggestedName,
                                                     const QString& filter)
{
    const QString path = QFileDialog::getSaveFileName(nullptr, {}, QDir{directory}.filePath(suggestedName), filter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> DesktopPlatform::openFileName(const QString& directory, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(nullptr, {}, directory, filter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

bool DesktopPlatform::shareText(const QString& text)
{
    setClipboardText(text);
    return true;
}

bool DesktopPlatform::shareFile(const QString& path, const QString&)
{
    const QFileInfo source{path};
    if (!source.isFile()) {
        return false;
    }
    const auto target = saveFileName(QDir::homePath(), source.fileName(), QString{});
    if (!target) {
        return false;
    }
    if (QFile::exists(*target) && !QFile::remove(*target)) {
        return false;
    }
    return QFile::copy(path, *target);
}

void DesktopPlatform::exit(int code)
{
    QCoreApplication::exit(code);
}

}  // namespace corvanta::app::kit
