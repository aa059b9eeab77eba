/*
 * Carries out the kit's system calls through Qt and builds sharing on top of them. Shared text
 * goes to the clipboard; a shared file passes through the save dialog to a chunked copy that
 * replaces its target only on commit. The dialog step takes the platform as an argument, so it
 * uses the dialogs of whichever implementation it is given.
 */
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
#include <QSaveFile>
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
    // Joining directory and name opens the dialog in that folder with the name filled in; an
    // absolute suggested name would override the directory.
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

ShareResult copyFileReplacing(const QString& source, const QString& target)
{
    QFile in{source};
    if (!QFileInfo{source}.isFile() || !in.open(QIODevice::ReadOnly)) {
        return ShareResult::Failed;
    }
    // Written beside the target and renamed over it at the end: the user's earlier
    // file goes only once the new one is whole.
    QSaveFile out{target};
    if (!out.open(QIODevice::WriteOnly)) {
        return ShareResult::Failed;
    }
    constexpr qint64 CHUNK = 64 * 1024;
    // Reading in chunks bounds the memory used: 150 KiB takes reads of 64, 64 and 22 KiB. An empty
    // source skips the loop and commits an empty file.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(CHUNK);
        if (chunk.isEmpty()) {
            // An empty read means either an error or the end of the data; only the error discards
            // the copy.
            if (in.error() != QFileDevice::NoError) {
                out.cancelWriting();
                return ShareResult::Failed;
            }
            break;
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return ShareResult::Failed;
        }
    }
    // The rename happens here, so a failure up to this point leaves the earlier target as it was.
    return out.commit() ? ShareResult::Saved : ShareResult::Failed;
}

// The suggested name drops only the last suffix: a text/plain "app.1.log" is offered as
// "app.1.txt".
ShareResult shareFileBySaving(Platform& platform, const QString& path, const QString& mimeType)
{
    const QFileInfo source{path};
    // Checked before the dialog, so the user is not asked where to save a missing file; the copy
    // checks again, as the file can vanish meanwhile.
    if (!source.isFile()) {
        return ShareResult::Failed;
    }
    // A text file opens in the user's editor under ".txt".
    const QString suggested = mimeType == QStringLiteral("text/plain") && source.suffix() != QStringLiteral("txt")
                                  ? source.completeBaseName() + QStringLiteral(".txt")
                                  : source.fileName();
    const auto target = platform.saveFileName(platform.documentsDirectory(), suggested, QString{});
    if (!target) {
        return ShareResult::Cancelled;
    }
    return copyFileReplacing(path, *target);
}

ShareResult DesktopPlatform::shareFile(const QString& path, const QString& mimeType)
{
    return shareFileBySaving(*this, path, mimeType);
}

void DesktopPlatform::exit(int code)
{
    // This only tells the event loop to leave, so the caller's remaining code still runs.
    QCoreApplication::exit(code);
}

}  // namespace corvanta::app::kit
