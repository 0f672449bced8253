/*
 * Keeps blocks of bytes on the system clipboard. Storing, testing and reading all derive the MIME
 * type through ClipboardMimeType, so a change there affects the three alike.
 */
#include "platform/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zor {

// Letters, digits and underscores pass unchanged, while "A b" ends the type as "A%20b".
QString ClipboardMimeType(const std::string& format) {
    // Format names are class names; anything else is percent-encoded so the type stays well formed.
    return QStringLiteral("application/x-zorvath-") +
           QString::fromLatin1(QByteArray::fromStdString(format).toPercentEncoding("_"));
}

void QtClipboard::Put(const std::string& format, const std::vector<std::uint8_t>& bytes) {
    // The clipboard takes ownership in setMimeData, so this is not deleted here. That call
    // replaces the whole content, so a block put earlier under another format is gone.
    auto* data = new QMimeData;
    data->setData(ClipboardMimeType(format),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool QtClipboard::Has(const std::string& format) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(ClipboardMimeType(format));
}

bool QtClipboard::Get(const std::string& format, std::vector<std::uint8_t>& bytes) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = ClipboardMimeType(format);
    // On failure the caller's bytes stay as they were.
    if (!data || !data->hasFormat(type)) return false;
    const QByteArray block = data->data(type);
    bytes.assign(block.begin(), block.end());
    return true;
}

}  // namespace zor
